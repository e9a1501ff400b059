<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AdDocument</name>
    <message>
        <source>loading…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdEntry</name>
    <message>
        <source>Heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shipping And Payment Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruby Lane Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole ad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdHistory</name>
    <message>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ad history %1 cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a new file cannot be started in its place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing (on Debian, the package libqt6sql6-sqlite)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is an SQLite database of another program, and so is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is an SQLite database of another program, not an ad history; it was left as it is, and the ad history is kept in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ad history %1 was damaged. It was moved aside to %2, and a new history was started with the ads that could still be read: %3 saved, %4 lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an SQLite database, and it cannot be moved aside to start a new one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 was not a readable ad history. It was moved aside to %2, and a new history was started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last ad was not recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last ad was not recorded in the ad history %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ad history %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ad was not deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ad was not deleted from the ad history %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was made by a newer version of Plakaro (format %1, this one knows up to %2) and is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdListText</name>
    <message>
        <source>(no heading)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdRenderer</name>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserExport</name>
    <message>
        <source>No web browser could be opened for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipboardExport</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your new ad is now in the clipboard. Go to the description item on the web page to post this item and press CTRL-V.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error creating your ad. Check your entries and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bright green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefaultsKeeper</name>
    <message>
        <source>Current heading colour: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current description colour: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current shipping colour: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to defaults?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefaultsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shipping text could not be saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DictionaryLookup</name>
    <message>
        <source>No spelling dictionary found: looked for %1 (.aff and .dic) in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryFixer</name>
    <message>
        <source>“%1” cannot be changed while its spelling is checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” has changed since it was checked; the check follows it now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the seller&apos;s own entries can be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a picture&apos;s own entry takes the address of an uploaded photo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindingsPanel</name>
    <message>
        <source>Listing check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryLink</name>
    <message>
        <source>The ad history</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListingCheck</name>
    <message>
        <source>Use https</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” could not be loaded: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is %2 pixels wide: marketplaces shrink or reject pictures wider than %3 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” starts with http://: marketplaces increasingly accept only https addresses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is %2: buyers cannot see a picture on the seller&apos;s computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload this photo…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rest of the ad changes its look.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; is opened and not closed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; is opened %2 times more than it is closed: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes a tag that was not opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes a tag that was not opened, %2 times: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is cut short in the ad: a browser reads only “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ad is %1 characters long: the largest marketplace takes at most %2 characters in an item description.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is active content (scripts, plug-ins, frames, forms), which marketplaces refuse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;meta http-equiv=&quot;refresh&quot;&gt; sends the buyer to another page, which marketplaces refuse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;base&gt; changes where every link of the page leads, which marketplaces refuse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The attribute %1 runs a script, which marketplaces refuse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gives a script address, which marketplaces refuse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link “%1” starts with http://: %2 takes only https links.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2 pixels wide: %3 asks for at most %4 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write &amp;lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A “&lt;” starts no tag: browsers show it, but some sites refuse it as invalid HTML.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no mobile summary: phones show a summary of at most %1 characters, and without one %2 picks the text itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a mobile summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mobile summary is %1 characters long: phones show at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mobile summary holds &lt;%1&gt;: only lists and line breaks may be in it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListingProfile</name>
    <message>
        <source>eBay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other HTML site</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListingProfileSetting</name>
    <message>
        <source>%1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 could not be opened from %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be opened from %2: it is not that module of this version of Plakaro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OwnedFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a symbolic link, and the link or its target belongs to another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a symbolic link that leads nowhere</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordKeeper</name>
    <message>
        <source>Password of %1 on %2:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PersonalWordList</name>
    <message>
        <source>Cannot read the personal word list %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the personal word list %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoPreparer</name>
    <message>
        <source>The photo %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than 200 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or WebP picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture has more than 200 million pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The photo cannot be prepared: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoUploadLink</name>
    <message>
        <source>The picture upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a photo from this computer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a photo from this computer… (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Upload…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFailure</name>
    <message>
        <source>not found (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not allowed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>server error (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused by the server (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>server not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connection closed by the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>secure connection failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>redirected from https to http, not followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>network error %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFetcher</name>
    <message>
        <source>not shown: %1 × %2 pixels, more than the preview has room for (%3 megapixels, %4 MB for all its pictures)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a picture the preview cannot show (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not an image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>took longer than %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>took longer than %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewOpener</name>
    <message>
        <source>Preview (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View in Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chec&amp;k for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview could not be made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The choice of “%1” is not kept for the next time: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching “%1” to see that it shows the same picture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos cannot be uploaded from here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entries cannot be changed from here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” could not be loaded: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” could not be loaded to compare: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” shows another picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behind the entries: updates when typing pauses</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PublicCheck</name>
    <message>
        <source>The public address %1 does not show the uploaded file: it sends more than %2 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: the server answered %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: it sends other bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentAdsWindow</name>
    <message>
        <source>Recent Ads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words of the heading, description or shipping text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent ads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open fills in the heading, the picture addresses, the description and the counter; your colours, centring and shipping text stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ads recorded yet. Every Finish records its ad here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recorded ad holds these words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This ad is no longer in the history; another copy of Plakaro may have deleted it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Delete %1 from the recent ads? This cannot be undone.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this ad without a heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Ad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SftpTransfer</name>
    <message>
        <source>The SFTP connection could not be set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The host key of %1 is not the one in %2: it is now %3. Someone may be listening in, or the server was set up anew; nothing was sent. If its owner confirms the new key, remove the old line from that file and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 is not known yet. Its host key&apos;s fingerprint is

%2

Trust it only when it is the one the server&apos;s owner gives. Trust it and remember it in %3?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The host key could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The host key of %1 could not be checked: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not accept %2 with the keys of ssh-agent or ~/.ssh (a key with a passphrase must be added to ssh-agent with ssh-add)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 offers no SFTP: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be made on %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be removed from %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written on %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShippingLocations</name>
    <message>
        <source>its folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpellDialog</name>
    <message>
        <source>Spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in dictionary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in dictionary: “%1”. Sentence: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change &amp;to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suggestions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to &amp;Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpellDictionary</name>
    <message>
        <source>Cannot load the spelling dictionary %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ads you finished before (Ctrl+H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Ads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Plakaro

This program was designed to allow you to create 
attractive advertisements with minimal effort. 
These ads can be posted on most auctions, 
message boards and classifieds sites that allow 
HTML.

Click the next button, or hit ENTER to start your 
new ad.

If you are editing a previous ad simply go to the 
page you need to edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the title of your item here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Heading Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the heading of your ad in the box above. 

The heading appears in a larger font at the top of your ad. 

You may also select a color for your heading by pressing the Set Heading Color 
button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title Picture (Leave blank if none):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the location of the item&apos;s picture here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the URL of an image to display under your title.

The URL must include the full path to the file.

For example:
      http://www.yourserver.example/images/blue-vase.jpg

If you do not know how to save images to your server, contact your ISP. Most 
internet providers allow you some personal storage space and can help you get 
started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a full description of the item here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Description Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the description of your item or service.

Enter a blank line between paragraphs so that a space will be inserted between 
them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shipping And Payment Info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the shipping and payment information here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shipping Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Shipping Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shipping help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your shipping and payment policies. This information will be stored and 
added to the bottom of all your future ads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Ruby Lane Counter (It&apos;s FREE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Ruby Lane counter will tell you how many people viewed your item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressing Next, or hitting ENTER will start the 
spell checker. 

The text in your heading, description and 
shipping information will be checked.

To skip this feature, click on the Done tab or 
press the Finish button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the Finish button to place your ad on the 
Windows Clipboard!

To place your ad go to the add a new item page 
on the auction, classified ad or message board. 
Fill in the required fields.

When you are in the description field, the box 
where you enter your ad text, you can do 1 of 2 
things to paste your ad, These are:
1. Select &quot;Edit - Paste&quot; in your browser&apos;s menu.
or
2. Press and hold the CTRL key then the &apos;V&apos; key. 
Then release both.

You will see some unrecognizable text. This is 
normal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spelling component could not be created</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferFactory</name>
    <message>
        <source>The WebDAV folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The public address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadAddress</name>
    <message>
        <source>%1 &quot;%2&quot; is no web address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; starts with http://: only https:// keeps the photo and the password from being read on the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds a user name or password: put the user name in its own field</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadDialogs</name>
    <message>
        <source>Add a Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.heic *.heif *.JPG *.JPEG *.PNG *.WEBP *.HEIC *.HEIF);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Upload</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadJob</name>
    <message>
        <source>Say first where photos go: choose &quot;Picture Upload…&quot; in the picture field&apos;s menu and fill in the server, the user name and the public address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing the photo…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory while preparing the photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading the photo…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the photo at its public address…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadSettingsDialog</name>
    <message>
        <source>Picture Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebDAV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SFTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://example.org/remote.php/dav/files/me, or host:port for SFTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://example.org/pictures/ads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Public address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in the server, the user name and the public address first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test file %1 could not be removed again: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test worked: a file was uploaded, seen at the public address and removed again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadSettingsFile</name>
    <message>
        <source>The upload settings could not be saved in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <source>not a web address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebDavTransfer</name>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not accept the user name or password for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server at %1 stopped answering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered %1 %2 for %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
