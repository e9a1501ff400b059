# The ad both end-to-end runs (X11 and Wayland) type from a new ad to Finish, and the bytes Finish
# must put on the clipboard for it. Sourced; the caller defines `keys`, `typed` and `answer_box`
# for its display, and the shipping text "Buyer pays shipping. Payment by bank transfer.".
counter='<br><center><table><tr><td align=center><font face=arial size=1><b>Page views:<br><a href=http://counter.plakaro.example target=_top><img src=http://counter.plakaro.example/box.gif width=60 height=20 border=0><br>Ruby Lane</a></td></tr></table></center><p>'
footer='<center><hr><p>This ad was created by <B>Plakaro 3.0</B><BR>Go to <A HREF="http://www.plakaro.example/download.html">Fennimar</a> to download a copy today!<P></center></blockquote>'
sample_ad="<blockquote><center><font size=+2 color=000000><b><i>Blue glass vase</b></i></font><p><img src=http://pics.example/vase.jpg><p></center><font size=+1 color=000000> Hand blown glass<p> Ten inches tall</font><p><center></center><font size=+1 color=000000> Buyer pays shipping. Payment by bank transfer.</font><p></center>$counter$footer"

# From the Start page with the focus on the tab strip: a new ad, typed page by page, then Finish
# and its message answered.
type_sample_ad() {
    keys Return                               # Start page: new ad, Heading page
    keys Tab                                  # from the tab strip into the heading
    typed 'Blue glass vase'
    keys Return                               # Next, the Image page
    typed 'http://pics.example/vase.jpg'
    keys Tab Tab Return                       # Back, Next: the Description page
    typed 'Hand blown glass'; keys Return Return; typed 'Ten inches tall'
    keys Tab Tab Return                       # Back, Next: the Shipping page
    keys Tab Tab Tab Tab Return               # Back, Next, Cancel, Finish
    answer_box Information
}
