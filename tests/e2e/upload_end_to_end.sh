#!/usr/bin/env bash
# A phone photo into the ad, from outside: a click on the Picture field's "Add a photo from this
# computer…", the photo chosen in the real file dialog, the password typed into the question.
# Finish puts the ad on the clipboard with the picture's public address, and the server has the
# photo turned upright, without its metadata and not under its own name.
#
#   with_dav_server bash upload_end_to_end.sh PLAKARO-BINARY CLOSE-WINDOW-HELPER
set -euo pipefail
binary="$1"
close_window="$2"
: "${DAV_URL:?run this script through with_dav_server}"
source "$(dirname "$0")/plakaro_on_xvfb.sh"
source "$(dirname "$0")/sample_ad.sh"
printf 'Buyer pays shipping.\r\nPayment by bank transfer.' > "$work/app/shipping.cfg"
# Qt's own file dialog whatever desktop started the run, and the server reached directly.
unset QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP DESKTOP_SESSION
unset http_proxy https_proxy all_proxy HTTP_PROXY HTTPS_PROXY ALL_PROXY

# What a phone writes into a photo, made with exiftool on a 3200x1600 picture whose left half is
# red: orientation 6 (turn a quarter clockwise to show), the place, the camera, a comment and a
# thumbnail.
photo="$work/home/IMG_home_0042.jpg"
convert -size 1600x1600 xc:red xc:blue +append -quality 95 "$photo"
convert -size 80x80 xc:red xc:blue +append "$work/thumbnail.jpg"
exiftool -q -overwrite_original -n -Orientation=6 -GPSLatitude=48.8583 -GPSLatitudeRef=N \
    -GPSLongitude=2.2945 -GPSLongitudeRef=E -Make=PhoneMaker '-Model=Phone 12' \
    "-Comment=Taken at the seller's home" "-ThumbnailImage<=$work/thumbnail.jpg" "$photo"
# Every tag that tells more than the pixels: EXIF (GPS, camera, thumbnail), XMP, IPTC, comments.
metadata() {
    exiftool -a -G1 -s -EXIF:all -XMP:all -IPTC:all -Comment "$1"
}
phone_tags=$(metadata "$photo")
for tag in GPSLatitude Make Orientation ThumbnailImage Comment; do
    grep -q "$tag" <<<"$phone_tags" || fail "the test photo lacks $tag"
done

# Where photos go; the password is not stored anywhere and no secret store answers (the session
# bus is one nobody listens on), so it is asked once.
mkdir -p "$work/config/Kestrum"
cat >"$work/config/Kestrum/Plakaro.conf" <<SETTINGS
[Upload]
Kind=webdav
Server=$DAV_URL
Folder=ads
User=$DAV_USER
PublicAddress=${DAV_PUBLIC_URL}ads
SETTINGS

# The password question. The progress window, titled the same, shows first and stays while the
# photo is prepared and the question asked; the password typed into it before the question is up
# is lost. So this waits (up to a minute, as a sanitizer build prepares slowly) for the second
# such window, the newer one: X gives each later window of a client a higher id.
password_question() {
    local found
    for _ in $(seq 600); do
        found=$(windows_titled 'Picture Upload' | sort -n) || true
        if [ "$(grep -c . <<<"$found")" -ge 2 ]; then
            tail -n 1 <<<"$found"
            return 0
        fi
        sleep 0.1
    done
    return 1
}
# Chooses PATH in the "Add a Photo" file dialog: typed into its file name, which has the focus.
choose_in_file_dialog() {
    local dialog
    dialog=$(window_named 'Add a Photo') || fail "no 'Add a Photo' dialog"
    xdotool windowfocus --sync "$dialog"
    sleep 0.3
    typed "$1"
    keys Return
}
# The photos in the server's folder. Apache writes each under a temporary dot name first
# (.davfs.tmp…), which ls leaves out.
photos_on_server() { ls "$DAV_FILES/ads" 2>/dev/null || true; }
# The titles of the program's visible windows, for a failure to name.
shown_windows() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$plakaro_pid"); do
        printf "'%s' " "$(xdotool getwindowname "$id")"
    done
}
# Waits until the server holds COUNT photos (or fails saying WHAT), then until the progress window
# has gone: it goes once the public address shows the same bytes, right before the field gets the
# address.
wait_for_upload() {
    local count="$1" what="$2"
    # A minute: the sanitizer build prepares a large photo many times slower than the normal one.
    for _ in $(seq 600); do
        [ "$(photos_on_server | wc -l)" -ge "$count" ] && break
        sleep 0.1
    done
    [ "$(photos_on_server | wc -l)" -ge "$count" ] || fail "$what; the windows shown: $(shown_windows)"
    for _ in $(seq 200); do
        window_open 'Picture Upload' || break
        sleep 0.1
    done
    window_open 'Picture Upload' && fail "the upload did not end"
    # Any other window now is a box saying what went wrong; a message box copies its text.
    local box
    box=$(xdotool search --onlyvisible --pid "$plakaro_pid" | grep -vx "$window" | head -n 1) ||
        return 0
    xdotool windowfocus --sync "$box"
    sleep 0.3
    keys ctrl+c
    fail "a box after the upload: $(timeout 10 xclip -o -selection clipboard)"
}

start_plakaro
keys Return Tab                               # new ad, into the heading
typed 'Blue glass vase'
keys Return                                   # Next: the Image page, the focus in Picture

# The action's button sits at the trailing end of Picture, which the page holds at (4, 20),
# 521x24; the page is inside the tab pane's frame of a few pixels (the tabs are at the bottom).
xdotool mousemove --window "$window" 513 34 click 1 mousemove 0 0   # away, so no tooltip shows
choose_in_file_dialog "$photo"
asked=$(password_question) || fail "no password question beside the progress window"
xdotool windowfocus --sync "$asked"
sleep 0.3
typed "$DAV_PASSWORD"
keys Return
wait_for_upload 1 "no photo reached the server"
first="$(photos_on_server)"

# The second picture by Ctrl+O in its field (clicked into, 46 pixels below the first): the
# password is known for the rest of the run, so nothing is asked and the upload goes on its own.
second_photo="$work/home/second.png"
convert -size 150x300 xc:yellow xc:green +append "$second_photo"
refocus
xdotool mousemove --window "$window" 100 80 click 1 mousemove 0 0
keys ctrl+o
choose_in_file_dialog "$second_photo"
wait_for_upload 2 "the second photo did not reach the server (was the password asked again?)"
second="$(photos_on_server | grep -vx "$first")"

# Into Picture, then on as the sample ad goes, to Finish.
refocus
xdotool mousemove --window "$window" 100 34 click 1 mousemove 0 0
keys Tab Tab Return                           # Back, Next: the Description page
typed 'Hand blown glass'; keys Return Return; typed 'Ten inches tall'
keys Tab Tab Return                           # Back, Next: the Shipping page
keys Tab Tab Tab Tab Return                   # Back, Next, Cancel, Finish
answer_box Information

for name in "$first" "$second"; do
    [[ "$name" =~ ^[0-9a-f]{64}\.jpg$ ]] || fail "a photo is on the server as '$name'"
done
address="${DAV_PUBLIC_URL}ads/$first"
second_address="${DAV_PUBLIC_URL}ads/$second"
expected="${sample_ad/http:\/\/pics.example\/vase.jpg/$address}"
expected="${expected/<center><\/center>/<center><img src=$second_address><p></center>}"
clipboard="$(timeout 10 xclip -o -selection clipboard)"
[ "$clipboard" = "$expected" ] || fail "clipboard after Finish:
$clipboard
expected:
$expected"

uploaded="$DAV_FILES/ads/$first"
# On the server: no metadata, and the pixels turned (800x1600 once scaled to 1600 at most, the
# red half now on top).
left=$(metadata "$uploaded")
[ -z "$left" ] || fail "the uploaded photo still carries:
$left"
size=$(identify -format '%wx%h' "$uploaded")
[ "$size" = 800x1600 ] || fail "the uploaded photo is $size, not turned to 800x1600"
colour() { convert "$uploaded" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}'; }
top=$(colour 400 400)
bottom=$(colour 400 1200)
[[ "$top" =~ ^#[E-F].[0-3].[0-3].$ && "$bottom" =~ ^#[0-3].[0-3].[E-F].$ ]] ||
    fail "the uploaded photo is not turned a quarter clockwise: $top at the top, $bottom below"
cmp -s "$photo" "$uploaded" && fail "the photo went up unchanged"

# The password was only in memory.
if grep -rlF "$DAV_PASSWORD" "$work/config" "$work/data" "$work/home" "$output_log"; then
    fail "the password was written to the file(s) above"
fi

refocus
"$close_window" "$window"
wait_for_exit || fail "Plakaro ended with status $?"
echo "upload end-to-end: PASS"
