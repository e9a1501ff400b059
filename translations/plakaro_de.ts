<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AdDocument</name>
    <message>
        <source>loading…</source>
        <translation>wird geladen …</translation>
    </message>
</context>
<context>
    <name>AdEntry</name>
    <message>
        <source>Heading</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Title Picture</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Second Picture</source>
        <translation>Zweites Bild</translation>
    </message>
    <message>
        <source>Shipping And Payment Info</source>
        <translation>Versand und Bezahlung</translation>
    </message>
    <message>
        <source>Ruby Lane Counter</source>
        <translation>Ruby-Lane-Zähler</translation>
    </message>
    <message>
        <source>Whole ad</source>
        <translation>Ganze Anzeige</translation>
    </message>
</context>
<context>
    <name>AdFile</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file %1 is larger than 20 MB; an ad is never that large.</source>
        <translation>Die Datei %1 ist größer als 20 MB; so groß ist keine Anzeige.</translation>
    </message>
</context>
<context>
    <name>AdFileDialog</name>
    <message>
        <source>Open an Ad</source>
        <translation>Anzeige öffnen</translation>
    </message>
    <message>
        <source>Ads (*.html *.htm *.txt *.HTML *.HTM *.TXT);;All files (*)</source>
        <translation>Anzeigen (*.html *.htm *.txt *.HTML *.HTM *.TXT);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>AdHistory</name>
    <message>
        <source>out of memory</source>
        <translation>zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>The ad history %1 cannot be opened: %2.</source>
        <translation>Der Anzeigenverlauf %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>sein Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>a new file cannot be started in its place</source>
        <translation>an seiner Stelle kann keine neue Datei angelegt werden</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing (on Debian, the package libqt6sql6-sqlite)</source>
        <translation>Der SQLite-Treiber von Qt fehlt (unter Debian das Paket libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>it is not an SQLite database, and it cannot be moved aside to start a new one</source>
        <translation>sie ist keine SQLite-Datenbank und kann nicht beiseitegelegt werden, um eine neue anzulegen</translation>
    </message>
    <message>
        <source>The file %1 was not a readable ad history. It was moved aside to %2, and a new history was started.</source>
        <translation>Die Datei %1 war kein lesbarer Anzeigenverlauf. Sie wurde nach %2 verschoben, und ein neuer Verlauf wurde angelegt.</translation>
    </message>
    <message>
        <source>The last ad was not recorded.</source>
        <translation>Die letzte Anzeige wurde nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>The last ad was not recorded in the ad history %1: %2.</source>
        <translation>Die letzte Anzeige wurde nicht im Anzeigenverlauf %1 aufgezeichnet: %2.</translation>
    </message>
    <message>
        <source>The ad history %1 cannot be read: %2.</source>
        <translation>Der Anzeigenverlauf %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The ad was not deleted.</source>
        <translation>Die Anzeige wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>The ad was not deleted from the ad history %1: %2.</source>
        <translation>Die Anzeige wurde nicht aus dem Anzeigenverlauf %1 gelöscht: %2.</translation>
    </message>
    <message>
        <source>it was made by a newer version of Plakaro (format %1, this one knows up to %2) and is left as it is</source>
        <translation>sie stammt von einer neueren Version von Plakaro (Format %1, diese kennt Formate bis %2) und bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>it is an SQLite database of another program, and so is %1</source>
        <translation>sie ist eine SQLite-Datenbank eines anderen Programms, und %1 ebenfalls</translation>
    </message>
    <message>
        <source>The file %1 is an SQLite database of another program, not an ad history; it was left as it is, and the ad history is kept in %2.</source>
        <translation>Die Datei %1 ist eine SQLite-Datenbank eines anderen Programms, kein Anzeigenverlauf; sie bleibt, wie sie ist, und der Anzeigenverlauf wird in %2 geführt.</translation>
    </message>
    <message>
        <source>The ad history %1 was damaged. It was moved aside to %2, and a new history was started with the ads that could still be read: %3 saved, %4 lost.</source>
        <translation>Der Anzeigenverlauf %1 war beschädigt. Er wurde nach %2 verschoben, und ein neuer Verlauf wurde mit den Anzeigen angelegt, die sich noch lesen ließen: %3 gerettet, %4 verloren.</translation>
    </message>
</context>
<context>
    <name>AdListText</name>
    <message>
        <source>(no heading)</source>
        <translation>(ohne Titel)</translation>
    </message>
</context>
<context>
    <name>AdOpener</name>
    <message>
        <source>This text is not an ad made in Plakaro&apos;s format.</source>
        <translation>Dieser Text ist keine Anzeige im Format von Plakaro.</translation>
    </message>
    <message>
        <source>This ad was made with another version of Plakaro. When you finish it, it will carry this version&apos;s footer.</source>
        <translation>Diese Anzeige wurde mit einer anderen Version von Plakaro erstellt. Wenn Sie sie fertigstellen, trägt sie die Fußzeile dieser Version.</translation>
    </message>
    <message>
        <source>The heading&apos;s formatting was changed by the site: check it in the preview.</source>
        <translation>Die Formatierung der Überschrift wurde von der Website geändert: Prüfen Sie sie in der Vorschau.</translation>
    </message>
    <message>
        <source>The first picture&apos;s address was changed by the site: check it in the preview.</source>
        <translation>Die Adresse des ersten Bildes wurde von der Website geändert: Prüfen Sie sie in der Vorschau.</translation>
    </message>
    <message>
        <source>The description&apos;s formatting was changed by the site: check it in the preview.</source>
        <translation>Die Formatierung der Beschreibung wurde von der Website geändert: Prüfen Sie sie in der Vorschau.</translation>
    </message>
    <message>
        <source>The second picture&apos;s address was changed by the site: check it in the preview.</source>
        <translation>Die Adresse des zweiten Bildes wurde von der Website geändert: Prüfen Sie sie in der Vorschau.</translation>
    </message>
    <message>
        <source>The shipping text&apos;s formatting was changed by the site: check it in the preview.</source>
        <translation>Die Formatierung des Versandtextes wurde von der Website geändert: Prüfen Sie sie in der Vorschau.</translation>
    </message>
    <message>
        <source>A site or an editor rewrote the ad&apos;s tags; your texts came back as they were. When you finish it, the ad is written in Plakaro&apos;s own form again.</source>
        <translation>Eine Website oder ein Editor hat die Tags der Anzeige umgeschrieben; Ihre Texte sind unverändert zurück. Wenn Sie die Anzeige fertigstellen, wird sie wieder in Plakaros eigener Form geschrieben.</translation>
    </message>
</context>
<context>
    <name>AdRenderer</name>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>The preview cannot draw this ad: its elements are nested more than %L1 levels deep. The listing check still applies.</source>
        <translation>Die Vorschau kann diese Anzeige nicht darstellen, weil ihre Elemente mehr als %L1 Ebenen tief verschachtelt sind. Die Anzeigenprüfung gilt trotzdem.</translation>
    </message>
    <message>
        <source>The preview cannot draw this ad: it has tables nested more than %L1 levels deep. The listing check still applies.</source>
        <translation>Die Vorschau kann diese Anzeige nicht darstellen, weil sie Tabellen enthält, die mehr als %L1 Ebenen tief verschachtelt sind. Die Anzeigenprüfung gilt trotzdem.</translation>
    </message>
</context>
<context>
    <name>BrowserExport</name>
    <message>
        <source>No web browser could be opened for %1</source>
        <translation>Für %1 konnte kein Webbrowser geöffnet werden</translation>
    </message>
    <message>
        <source>The preview could not be written to %1: %2</source>
        <translation>Die Vorschau konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ClipboardExport</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Your new ad is now in the clipboard. Go to the description item on the web page to post this item and press CTRL-V.</source>
        <translation>Ihre neue Anzeige ist jetzt in der Zwischenablage. Gehen Sie auf der Webseite zum Beschreibungsfeld dieses Artikels und drücken Sie Strg+V.</translation>
    </message>
    <message>
        <source>There was an error creating your ad. Check your entries and try again.</source>
        <translation>Beim Erstellen Ihrer Anzeige ist ein Fehler aufgetreten. Prüfen Sie Ihre Eingaben und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>silbergrau</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>dunkelrot</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliv</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blaugrün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>dunkelblau</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
</context>
<context>
    <name>DefaultsKeeper</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Save changes to defaults?</source>
        <translation>Änderungen als Standard speichern?</translation>
    </message>
    <message>
        <source>Current heading colour: %1</source>
        <translation>Aktuelle Titelfarbe: %1</translation>
    </message>
    <message>
        <source>Current description colour: %1</source>
        <translation>Aktuelle Textfarbe: %1</translation>
    </message>
    <message>
        <source>Current shipping colour: %1</source>
        <translation>Aktuelle Versandfarbe: %1</translation>
    </message>
</context>
<context>
    <name>DefaultsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Schlüssel %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The shipping text could not be saved to %1: %2</source>
        <translation>Der Versandtext konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>DictionaryLookup</name>
    <message>
        <source>No spelling dictionary found: looked for %1 (.aff and .dic) in %2</source>
        <translation>Kein Wörterbuch für die Rechtschreibprüfung gefunden: gesucht nach %1 (.aff und .dic) in %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
</context>
<context>
    <name>DraftFolder</name>
    <message>
        <source>it is not a folder of your own</source>
        <translation>es ist kein eigener Ordner</translation>
    </message>
</context>
<context>
    <name>DraftFormat</name>
    <message>
        <source>it is not a draft (%1)</source>
        <translation>es ist kein Entwurf (%1)</translation>
    </message>
    <message>
        <source>it is not a draft of Plakaro</source>
        <translation>es ist kein Entwurf von Plakaro</translation>
    </message>
    <message>
        <source>it is a draft of another version of Plakaro</source>
        <translation>es ist ein Entwurf einer anderen Version von Plakaro</translation>
    </message>
    <message>
        <source>its field &quot;%1&quot; is missing or damaged</source>
        <translation>sein Feld „%1“ fehlt oder ist beschädigt</translation>
    </message>
    <message>
        <source>its page is not one of the wizard&apos;s</source>
        <translation>seine Seite gehört nicht zum Assistenten</translation>
    </message>
</context>
<context>
    <name>DraftKeeper</name>
    <message>
        <source>Unfinished ad</source>
        <translation>Unfertige Anzeige</translation>
    </message>
    <message>
        <source>A draft of an unfinished ad could not be read. It was moved aside, not deleted:
%1</source>
        <translation>Der Entwurf einer unfertigen Anzeige konnte nicht gelesen werden. Er wurde beiseitegelegt, nicht gelöscht:
%1</translation>
    </message>
    <message>
        <source>Plakaro ended before this ad was finished. Restore it?</source>
        <translation>Plakaro wurde beendet, bevor diese Anzeige fertig war. Wiederherstellen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, last changed %2</source>
        <translation>„%1“, zuletzt geändert %2</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>The draft could not be set aside: %1.</source>
        <translation>Der Entwurf konnte nicht beiseitegelegt werden: %1.</translation>
    </message>
    <message>
        <source>Draft not saved</source>
        <translation>Entwurf nicht gesichert</translation>
    </message>
    <message>
        <source>The ad being written cannot be kept safe in %1: %2.

Plakaro goes on working and the ad still finishes as usual, but what is typed now would be lost if the program ended unexpectedly.</source>
        <translation>Die Anzeige, die Sie schreiben, kann nicht in %1 gesichert werden: %2.

Plakaro arbeitet weiter und die Anzeige lässt sich wie gewohnt fertigstellen, aber was Sie jetzt tippen, ginge verloren, wenn das Programm unerwartet endet.</translation>
    </message>
</context>
<context>
    <name>EntryFixer</name>
    <message>
        <source>Only the seller&apos;s own entries can be changed.</source>
        <translation>Nur die eigenen Eingaben des Verkäufers können geändert werden.</translation>
    </message>
    <message>
        <source>“%1” cannot be changed while its spelling is checked.</source>
        <translation>„%1“ kann nicht geändert werden, während die Rechtschreibung geprüft wird.</translation>
    </message>
    <message>
        <source>“%1” has changed since it was checked; the check follows it now.</source>
        <translation>„%1“ wurde seit der Prüfung geändert; die Prüfung folgt jetzt dem neuen Stand.</translation>
    </message>
    <message>
        <source>Only a picture&apos;s own entry takes the address of an uploaded photo.</source>
        <translation>Nur das Eingabefeld eines Bildes nimmt die Adresse eines hochgeladenen Fotos auf.</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Out of memory</source>
        <translation>Zu wenig Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>FindingsPanel</name>
    <message>
        <source>Listing check</source>
        <translation>Anzeigenprüfung</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>%1 · %2: %3</source>
        <translation>%1 · %2: %3</translation>
    </message>
    <message>
        <source>Near “%1”</source>
        <translation>Bei „%1“</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… und %n weiterer Befund.</numerusform>
            <numerusform>… und %n weitere Befunde.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryLink</name>
    <message>
        <source>The ad history</source>
        <translation>Der Anzeigenverlauf</translation>
    </message>
</context>
<context>
    <name>ListingCheck</name>
    <message>
        <source>“%1” could not be loaded: %2.</source>
        <translation>„%1“ konnte nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>“%1” is %2 pixels wide: marketplaces shrink or reject pictures wider than %3 pixels.</source>
        <translation>„%1“ ist %2 Pixel breit: Marktplätze verkleinern oder verweigern Bilder, die breiter als %3 Pixel sind.</translation>
    </message>
    <message>
        <source>“%1” starts with http://: marketplaces increasingly accept only https addresses.</source>
        <translation>„%1“ beginnt mit http://: Marktplätze nehmen zunehmend nur noch https-Adressen an.</translation>
    </message>
    <message>
        <source>“%1” is %2: buyers cannot see a picture on the seller&apos;s computer.</source>
        <translation>„%1“ ist %2: Käufer können kein Bild auf dem Rechner des Verkäufers sehen.</translation>
    </message>
    <message>
        <source>the rest of the ad changes its look.</source>
        <translation>der Rest der Anzeige sieht anders aus.</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is opened and not closed: %2</source>
        <translation>&lt;%1&gt; wird geöffnet und nicht geschlossen: %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is opened %2 times more than it is closed: %3</source>
        <translation>&lt;%1&gt; wird %2-mal öfter geöffnet als geschlossen: %3</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes a tag that was not opened: %2</source>
        <translation>&lt;/%1&gt; schließt ein Tag, das nicht geöffnet wurde: %2</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes a tag that was not opened, %2 times: %3</source>
        <translation>&lt;/%1&gt; schließt %2-mal ein Tag, das nicht geöffnet wurde: %3</translation>
    </message>
    <message>
        <source>“%1” is cut short in the ad: a browser reads only “%2”.</source>
        <translation>„%1“ wird in der Anzeige abgeschnitten: Ein Browser liest nur „%2“.</translation>
    </message>
    <message>
        <source>The ad is %1 characters long: the largest marketplace takes at most %2 characters in an item description.</source>
        <translation>Die Anzeige ist %1 Zeichen lang: Der größte Marktplatz nimmt höchstens %2 Zeichen in einer Artikelbeschreibung an.</translation>
    </message>
    <message>
        <source>Use https</source>
        <translation>https verwenden</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>%1 is active content (scripts, plug-ins, frames, forms), which marketplaces refuse.</source>
        <translation>%1 ist aktiver Inhalt (Skripte, Plugins, Frames, Formulare), den Marktplätze ablehnen.</translation>
    </message>
    <message>
        <source>&lt;meta http-equiv=&quot;refresh&quot;&gt; sends the buyer to another page, which marketplaces refuse.</source>
        <translation>&lt;meta http-equiv=&quot;refresh&quot;&gt; schickt den Käufer auf eine andere Seite, was Marktplätze ablehnen.</translation>
    </message>
    <message>
        <source>&lt;base&gt; changes where every link of the page leads, which marketplaces refuse.</source>
        <translation>&lt;base&gt; ändert das Ziel jedes Links der Seite, was Marktplätze ablehnen.</translation>
    </message>
    <message>
        <source>The attribute %1 runs a script, which marketplaces refuse.</source>
        <translation>Das Attribut %1 führt ein Skript aus, was Marktplätze ablehnen.</translation>
    </message>
    <message>
        <source>%1 gives a script address, which marketplaces refuse.</source>
        <translation>%1 enthält eine Skriptadresse, was Marktplätze ablehnen.</translation>
    </message>
    <message>
        <source>The link “%1” starts with http://: %2 takes only https links.</source>
        <translation>Der Link „%1“ beginnt mit http://: %2 nimmt nur https-Links an.</translation>
    </message>
    <message>
        <source>%1 is %2 pixels wide: %3 asks for at most %4 pixels.</source>
        <translation>%1 ist %2 Pixel breit: %3 verlangt höchstens %4 Pixel.</translation>
    </message>
    <message>
        <source>Write &amp;lt;</source>
        <translation>&amp;lt; schreiben</translation>
    </message>
    <message>
        <source>A “&lt;” starts no tag: browsers show it, but some sites refuse it as invalid HTML.</source>
        <translation>Ein „&lt;“ beginnt hier kein Tag: Browser zeigen es an, aber manche Seiten lehnen es als ungültiges HTML ab.</translation>
    </message>
    <message>
        <source>There is no mobile summary: phones show a summary of at most %1 characters, and without one %2 picks the text itself.</source>
        <translation>Es gibt keine mobile Zusammenfassung: Mobiltelefone zeigen eine Zusammenfassung von höchstens %1 Zeichen, und ohne sie wählt %2 den Text selbst aus.</translation>
    </message>
    <message>
        <source>Add a mobile summary</source>
        <translation>Mobile Zusammenfassung hinzufügen</translation>
    </message>
    <message>
        <source>The mobile summary is %1 characters long: phones show at most %2.</source>
        <translation>Die mobile Zusammenfassung ist %1 Zeichen lang: Mobiltelefone zeigen höchstens %2.</translation>
    </message>
    <message>
        <source>The mobile summary holds &lt;%1&gt;: only lists and line breaks may be in it.</source>
        <translation>Die mobile Zusammenfassung enthält &lt;%1&gt;: Darin sind nur Listen und Zeilenumbrüche erlaubt.</translation>
    </message>
    <message>
        <source>Upload this photo…</source>
        <translation>Dieses Foto hochladen …</translation>
    </message>
    <message numerus="yes">
        <source>… and %Ln more like these.</source>
        <translation>
            <numerusform>… und %Ln weiterer dieser Art.</numerusform>
            <numerusform>… und %Ln weitere dieser Art.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListingProfile</name>
    <message>
        <source>eBay</source>
        <translation>eBay</translation>
    </message>
    <message>
        <source>Other HTML site</source>
        <translation>Andere HTML-Seite</translation>
    </message>
</context>
<context>
    <name>ListingProfileSetting</name>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 could not be opened from %2: %3</source>
        <translation>%1 konnte nicht aus %2 geöffnet werden: %3</translation>
    </message>
    <message>
        <source>%1 could not be opened from %2: it is not that module of this version of Plakaro</source>
        <translation>%1 konnte nicht aus %2 geöffnet werden: Die Datei ist nicht dieses Modul dieser Version von Plakaro</translation>
    </message>
</context>
<context>
    <name>OrphanDrafts</name>
    <message>
        <source>it is too large for a draft</source>
        <translation>es ist zu groß für einen Entwurf</translation>
    </message>
</context>
<context>
    <name>OwnedFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a symbolic link, and the link or its target belongs to another user</source>
        <translation>das ist eine symbolische Verknüpfung, und die Verknüpfung oder ihr Ziel gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads nowhere</source>
        <translation>das ist eine symbolische Verknüpfung, die ins Leere führt</translation>
    </message>
</context>
<context>
    <name>PasswordKeeper</name>
    <message>
        <source>Password of %1 on %2:</source>
        <translation>Passwort von %1 auf %2:</translation>
    </message>
</context>
<context>
    <name>PersonalWordList</name>
    <message>
        <source>Cannot read the personal word list %1: %2</source>
        <translation>Das persönliche Wörterbuch %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot save the personal word list %1: %2</source>
        <translation>Das persönliche Wörterbuch %1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>sein Ordner kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>PhotoPreparer</name>
    <message>
        <source>The photo %1 cannot be read: %2</source>
        <translation>Das Foto %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>the file is larger than 200 MB</source>
        <translation>die Datei ist größer als 200 MB</translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or WebP picture</source>
        <translation>es ist kein JPEG-, PNG- oder WebP-Bild</translation>
    </message>
    <message>
        <source>the picture has more than 200 million pixels</source>
        <translation>das Bild hat mehr als 200 Millionen Pixel</translation>
    </message>
    <message>
        <source>The photo cannot be prepared: %1</source>
        <translation>Das Foto kann nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>The photo %1 is damaged: %2</source>
        <translation>Das Foto %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>decoding it would take more than %1 MB of memory</source>
        <translation>es zu entschlüsseln bräuchte mehr als %1 MB Speicher</translation>
    </message>
</context>
<context>
    <name>PhotoUploadLink</name>
    <message>
        <source>The picture upload</source>
        <translation>Der Bild-Upload</translation>
    </message>
    <message>
        <source>Add a photo from this computer…</source>
        <translation>Foto von diesem Rechner hinzufügen …</translation>
    </message>
    <message>
        <source>Add a photo from this computer… (%1)</source>
        <translation>Foto von diesem Rechner hinzufügen … (%1)</translation>
    </message>
    <message>
        <source>Picture Upload…</source>
        <translation>Bild-Upload …</translation>
    </message>
</context>
<context>
    <name>PictureFailure</name>
    <message>
        <source>not found (%1)</source>
        <translation>nicht gefunden (%1)</translation>
    </message>
    <message>
        <source>not allowed (%1)</source>
        <translation>nicht erlaubt (%1)</translation>
    </message>
    <message>
        <source>server error (%1)</source>
        <translation>Serverfehler (%1)</translation>
    </message>
    <message>
        <source>refused by the server (%1)</source>
        <translation>vom Server abgelehnt (%1)</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>Server nicht gefunden</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>kein Netzwerk</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>connection closed by the server</source>
        <translation>Verbindung vom Server geschlossen</translation>
    </message>
    <message>
        <source>secure connection failed</source>
        <translation>sichere Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>redirected from https to http, not followed</source>
        <translation>von https nach http umgeleitet, nicht gefolgt</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>zu viele Umleitungen</translation>
    </message>
    <message>
        <source>network error %1</source>
        <translation>Netzwerkfehler %1</translation>
    </message>
</context>
<context>
    <name>PictureFetcher</name>
    <message>
        <source>a picture the preview cannot show (%1)</source>
        <translation>ein Bild, das die Vorschau nicht zeigen kann (%1)</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>größer als %1 MB</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>größer als %1 Byte</translation>
    </message>
    <message>
        <source>not shown: %1 × %2 pixels, more than the preview has room for (%3 megapixels, %4 MB for all its pictures)</source>
        <translation>nicht angezeigt: %1 × %2 Pixel, mehr als die Vorschau Platz hat (%3 Megapixel, %4 MB für alle ihre Bilder)</translation>
    </message>
    <message>
        <source>took longer than %1 s</source>
        <translation>dauerte länger als %1 s</translation>
    </message>
    <message>
        <source>took longer than %1 ms</source>
        <translation>dauerte länger als %1 ms</translation>
    </message>
</context>
<context>
    <name>PreviewOpener</name>
    <message>
        <source>Preview (%1)</source>
        <translation>Vorschau (%1)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The preview</source>
        <translation>Die Vorschau</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The ad</source>
        <translation>Die Anzeige</translation>
    </message>
    <message>
        <source>View in Browser</source>
        <translation>Im Browser ansehen</translation>
    </message>
    <message>
        <source>The preview could not be made: %1</source>
        <translation>Die Vorschau konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Wird aktualisiert …</translation>
    </message>
    <message>
        <source>Behind the entries: updates when typing pauses</source>
        <translation>Hinter den Eingaben zurück: wird aktualisiert, sobald die Eingabe ruht</translation>
    </message>
    <message>
        <source>Chec&amp;k for:</source>
        <translation>&amp;Prüfen für:</translation>
    </message>
    <message>
        <source>Check for</source>
        <translation>Prüfen für</translation>
    </message>
    <message>
        <source>The choice of “%1” is not kept for the next time: %2</source>
        <translation>Die Auswahl „%1“ wird nicht für das nächste Mal gespeichert: %2</translation>
    </message>
    <message>
        <source>Fetching “%1” to see that it shows the same picture…</source>
        <translation>„%1“ wird abgerufen, um zu prüfen, ob es dasselbe Bild zeigt …</translation>
    </message>
    <message>
        <source>The entries cannot be changed from here.</source>
        <translation>Die Eingaben können von hier aus nicht geändert werden.</translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” could not be loaded: %2.</source>
        <translation>Die Adresse bleibt, wie sie ist: „%1“ konnte nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” could not be loaded to compare: %2.</source>
        <translation>Die Adresse bleibt, wie sie ist: „%1“ konnte zum Vergleich nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” shows another picture.</source>
        <translation>Die Adresse bleibt, wie sie ist: „%1“ zeigt ein anderes Bild.</translation>
    </message>
    <message>
        <source>Photos cannot be uploaded from here.</source>
        <translation>Fotos können von hier aus nicht hochgeladen werden.</translation>
    </message>
</context>
<context>
    <name>PublicCheck</name>
    <message>
        <source>The public address %1 does not show the uploaded file: it sends more than %2 MB</source>
        <translation>Die öffentliche Adresse %1 zeigt die hochgeladene Datei nicht: Sie liefert mehr als %2 MB</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: the server answered %2 %3</source>
        <translation>Die öffentliche Adresse %1 zeigt die hochgeladene Datei nicht: Der Server antwortete %2 %3</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: it sends other bytes</source>
        <translation>Die öffentliche Adresse %1 zeigt die hochgeladene Datei nicht: Sie liefert andere Daten</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: it took longer than %2 s</source>
        <translation>Die öffentliche Adresse %1 zeigt die hochgeladene Datei nicht: es dauerte länger als %2 s</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: it took longer than %2 ms</source>
        <translation>Die öffentliche Adresse %1 zeigt die hochgeladene Datei nicht: es dauerte länger als %2 ms</translation>
    </message>
    <message>
        <source>The public address redirects to %1: a redirect is followed only to an https:// address or to this computer</source>
        <translation>Die öffentliche Adresse leitet weiter auf %1: Einer Weiterleitung wird nur zu einer https://-Adresse oder zu diesem Computer gefolgt</translation>
    </message>
</context>
<context>
    <name>RecentAdsWindow</name>
    <message>
        <source>Recent Ads</source>
        <translation>Letzte Anzeigen</translation>
    </message>
    <message>
        <source>History status</source>
        <translation>Zustand des Verlaufs</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Words of the heading, description or shipping text</source>
        <translation>Wörter aus Titel, Beschreibung oder Versandtext</translation>
    </message>
    <message>
        <source>Recent ads</source>
        <translation>Letzte Anzeigen</translation>
    </message>
    <message>
        <source>Open fills in the heading, the picture addresses, the description and the counter; your colours, centring and shipping text stay as they are.</source>
        <translation>Öffnen setzt Titel, Bildadressen, Beschreibung und Zähler ein; Ihre Farben, die Zentrierung und der Versandtext bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No ads recorded yet. Every Finish records its ad here.</source>
        <translation>Noch keine Anzeigen aufgezeichnet. Jedes „Fertig“ zeichnet seine Anzeige hier auf.</translation>
    </message>
    <message>
        <source>No recorded ad holds these words.</source>
        <translation>Keine aufgezeichnete Anzeige enthält diese Wörter.</translation>
    </message>
    <message>
        <source>This ad is no longer in the history; another copy of Plakaro may have deleted it.</source>
        <translation>Diese Anzeige ist nicht mehr im Verlauf; ein anderes laufendes Plakaro hat sie vielleicht gelöscht.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Delete %1 from the recent ads? This cannot be undone.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 aus den letzten Anzeigen löschen? Das kann nicht rückgängig gemacht werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>this ad without a heading</source>
        <translation>diese Anzeige ohne Titel</translation>
    </message>
    <message>
        <source>Delete Ad</source>
        <translation>Anzeige löschen</translation>
    </message>
    <message>
        <source>Open &amp;File…</source>
        <translation>&amp;Datei öffnen…</translation>
    </message>
    <message>
        <source>Open an ad saved as an HTML or text file</source>
        <translation>Eine als HTML- oder Textdatei gespeicherte Anzeige öffnen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Open the ad on the clipboard</source>
        <translation>Die Anzeige aus der Zwischenablage öffnen</translation>
    </message>
</context>
<context>
    <name>SftpTransfer</name>
    <message>
        <source>The SFTP connection could not be set up</source>
        <translation>Die SFTP-Verbindung konnte nicht aufgebaut werden</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <translation>%1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The host key of %1 is not the one in %2: it is now %3. Someone may be listening in, or the server was set up anew; nothing was sent. If its owner confirms the new key, remove the old line from that file and try again</source>
        <translation>Der Host-Schlüssel von %1 ist nicht der in %2: Er lautet jetzt %3. Vielleicht hört jemand mit, oder der Server wurde neu eingerichtet; es wurde nichts gesendet. Wenn sein Betreiber den neuen Schlüssel bestätigt, entfernen Sie die alte Zeile aus dieser Datei und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>The server %1 is not known yet. Its host key&apos;s fingerprint is

%2

Trust it only when it is the one the server&apos;s owner gives. Trust it and remember it in %3?</source>
        <translation>Der Server %1 ist noch nicht bekannt. Der Fingerabdruck seines Host-Schlüssels lautet

%2

Vertrauen Sie ihm nur, wenn es der ist, den der Betreiber des Servers angibt. Ihm vertrauen und ihn in %3 speichern?</translation>
    </message>
    <message>
        <source>The host key could not be written to %1: %2</source>
        <translation>Der Host-Schlüssel konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The host key of %1 could not be checked: %2</source>
        <translation>Der Host-Schlüssel von %1 konnte nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>%1 did not accept %2 with the keys of ssh-agent or ~/.ssh (a key with a passphrase must be added to ssh-agent with ssh-add)</source>
        <translation>%1 hat %2 mit den Schlüsseln aus ssh-agent oder ~/.ssh nicht angenommen (ein Schlüssel mit Passphrase muss mit ssh-add zu ssh-agent hinzugefügt werden)</translation>
    </message>
    <message>
        <source>%1 offers no SFTP: %2</source>
        <translation>%1 bietet kein SFTP an: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made on %2: %3</source>
        <translation>Der Ordner %1 konnte auf %2 nicht angelegt werden: %3</translation>
    </message>
    <message>
        <source>%1 could not be removed from %2: %3</source>
        <translation>%1 konnte nicht von %2 entfernt werden: %3</translation>
    </message>
    <message>
        <source>%1 could not be written on %2: %3</source>
        <translation>%1 konnte nicht auf %2 geschrieben werden: %3</translation>
    </message>
</context>
<context>
    <name>ShippingLocations</name>
    <message>
        <source>its folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>SpellDialog</name>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Not in dictionary:</source>
        <translation>Nicht im Wörterbuch:</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Change &amp;to:</source>
        <translation>&amp;Ersetzen durch:</translation>
    </message>
    <message>
        <source>&amp;Suggestions:</source>
        <translation>&amp;Vorschläge:</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>E&amp;rsetzen</translation>
    </message>
    <message>
        <source>Change &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>Alle i&amp;gnorieren</translation>
    </message>
    <message>
        <source>Add to &amp;Dictionary</source>
        <translation>Zum &amp;Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Not in dictionary: “%1”. Sentence: %2</source>
        <translation>Nicht im Wörterbuch: „%1“. Satz: %2</translation>
    </message>
</context>
<context>
    <name>SpellDictionary</name>
    <message>
        <source>Cannot load the spelling dictionary %1: %2</source>
        <translation>Das Wörterbuch %1 für die Rechtschreibprüfung kann nicht geladen werden: %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Writes an ad for an online auction or classified-ads site.</source>
        <translation>Schreibt eine Anzeige für eine Online-Auktion oder eine Kleinanzeigen-Website.</translation>
    </message>
    <message>
        <source>An ad saved as an HTML or text file, to open.</source>
        <translation>Eine als HTML- oder Textdatei gespeicherte Anzeige, die geöffnet wird.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über Plakaro</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>The ads you finished before (Ctrl+H)</source>
        <translation>Ihre bisher fertiggestellten Anzeigen (Strg+H)</translation>
    </message>
    <message>
        <source>Recent Ads</source>
        <translation>Letzte Anzeigen</translation>
    </message>
    <message>
        <source>Start help</source>
        <translation>Hilfe zum Start</translation>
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
        <translation>Willkommen bei Plakaro

Mit diesem Programm gestalten Sie mit wenig
Aufwand ansprechende Anzeigen. Sie lassen
sich in den meisten Auktionen, Foren und
Kleinanzeigenportalen einstellen, die HTML
erlauben.

Klicken Sie auf „Weiter“ oder drücken Sie
die Eingabetaste, um eine neue Anzeige zu
beginnen.

Um eine frühere Anzeige zu bearbeiten, gehen
Sie einfach zur gewünschten Seite.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbr.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Heading:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Enter the title of your item here</source>
        <translation>Geben Sie hier den Titel Ihres Artikels ein</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Titelfarbe</translation>
    </message>
    <message>
        <source>Set Heading Color</source>
        <translation>Titelfarbe wählen</translation>
    </message>
    <message>
        <source>Current Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Heading help</source>
        <translation>Hilfe zum Titel</translation>
    </message>
    <message>
        <source>Enter the heading of your ad in the box above. 

The heading appears in a larger font at the top of your ad. 

You may also select a color for your heading by pressing the Set Heading Color 
button.</source>
        <translation>Geben Sie oben den Titel Ihrer Anzeige ein.

Der Titel erscheint in größerer Schrift oben in Ihrer Anzeige.

Mit dem Knopf „Titelfarbe wählen“ können Sie dem Titel auch eine Farbe
geben.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Title Picture (Leave blank if none):</source>
        <translation>Titelbild (leer, falls keins):</translation>
    </message>
    <message>
        <source>Enter the location of the item&apos;s picture here.</source>
        <translation>Geben Sie hier die Adresse des Artikelbilds ein.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Second Picture:</source>
        <translation>Zweites Bild:</translation>
    </message>
    <message>
        <source>Image help</source>
        <translation>Hilfe zum Bild</translation>
    </message>
    <message>
        <source>Enter the URL of an image to display under your title.

The URL must include the full path to the file.

For example:
      http://www.yourserver.example/images/blue-vase.jpg

If you do not know how to save images to your server, contact your ISP. Most 
internet providers allow you some personal storage space and can help you get 
started.</source>
        <translation>Geben Sie die URL des Bildes ein, das unter dem Titel erscheint.

Die URL muss den vollständigen Pfad zur Datei enthalten.

Zum Beispiel:
      http://www.yourserver.example/images/blue-vase.jpg

Wenn Sie nicht wissen, wie Sie Bilder auf Ihren Server laden, fragen
Sie Ihren Internetanbieter. Die meisten Anbieter stellen Ihnen etwas
Speicherplatz bereit und helfen Ihnen beim Einstieg.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Artikeltext:</translation>
    </message>
    <message>
        <source>Enter a full description of the item here.</source>
        <translation>Beschreiben Sie hier den Artikel vollständig.</translation>
    </message>
    <message>
        <source>Description Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Set Description Color</source>
        <translation>Textfarbe wählen</translation>
    </message>
    <message>
        <source>Center Description</source>
        <translation>Text zentrieren</translation>
    </message>
    <message>
        <source>Description help</source>
        <translation>Hilfe zur Beschreibung</translation>
    </message>
    <message>
        <source>Enter the description of your item or service.

Enter a blank line between paragraphs so that a space will be inserted between 
them.</source>
        <translation>Beschreiben Sie Ihren Artikel oder Ihre Dienstleistung.

Trennen Sie Absätze durch eine Leerzeile, damit zwischen ihnen ein
Abstand entsteht.</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Versand</translation>
    </message>
    <message>
        <source>Shipping And Payment Info:</source>
        <translation>Versand und Bezahlung:</translation>
    </message>
    <message>
        <source>Enter the shipping and payment information here.</source>
        <translation>Geben Sie hier Versand- und Zahlungsangaben ein.</translation>
    </message>
    <message>
        <source>Shipping Color</source>
        <translation>Versandfarbe</translation>
    </message>
    <message>
        <source>Set Shipping Color</source>
        <translation>Versandfarbe wählen</translation>
    </message>
    <message>
        <source>Shipping help</source>
        <translation>Hilfe zum Versand</translation>
    </message>
    <message>
        <source>Enter your shipping and payment policies. This information will be stored and 
added to the bottom of all your future ads.</source>
        <translation>Geben Sie Ihre Versand- und Zahlungsbedingungen ein. Sie werden
gespeichert und unter alle künftigen Anzeigen gesetzt.</translation>
    </message>
    <message>
        <source>Add a Ruby Lane Counter (It&apos;s FREE)</source>
        <translation>Ruby-Lane-Zähler einfügen (gratis)</translation>
    </message>
    <message>
        <source>Counter help</source>
        <translation>Hilfe zum Zähler</translation>
    </message>
    <message>
        <source>A Ruby Lane counter will tell you how many people viewed your item.</source>
        <translation>Ein Ruby-Lane-Zähler zeigt, wie oft Ihr Artikel angesehen wurde.</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Spelling help</source>
        <translation>Hilfe zur Rechtschreibung</translation>
    </message>
    <message>
        <source>Pressing Next, or hitting ENTER will start the 
spell checker. 

The text in your heading, description and 
shipping information will be checked.

To skip this feature, click on the Done tab or 
press the Finish button.</source>
        <translation>Mit „Weiter“ oder der Eingabetaste starten
Sie die Rechtschreibprüfung.

Geprüft werden der Text Ihres Titels, der
Beschreibung und der Versandangaben.

Um diesen Schritt zu überspringen, klicken
Sie auf den Reiter „Ende“ oder auf
„Fertig“.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Done help</source>
        <translation>Hilfe zum Ende</translation>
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
        <translation>Mit „Fertig“ kommt Ihre Anzeige in die
Zwischenablage!

Öffnen Sie dann die Seite zum Einstellen
eines neuen Artikels bei der Auktion, dem
Kleinanzeigenportal oder Forum, und füllen
Sie die Pflichtfelder aus.

Fügen Sie die Anzeige im Beschreibungsfeld
auf eine von zwei Arten ein:
1. „Bearbeiten – Einfügen“ im Browsermenü
oder
2. Strg gedrückt halten, V drücken, dann
beide loslassen.

Sie sehen einen unverständlichen Text. Das
ist normal.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>The spelling component could not be created</source>
        <translation>Die Rechtschreibprüfung konnte nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>TransferFactory</name>
    <message>
        <source>The WebDAV folder</source>
        <translation>Der WebDAV-Ordner</translation>
    </message>
    <message>
        <source>The public address</source>
        <translation>Die öffentliche Adresse</translation>
    </message>
    <message>
        <source>Unknown Server</source>
        <translation>Unbekannter Server</translation>
    </message>
</context>
<context>
    <name>UploadAddress</name>
    <message>
        <source>%1 &quot;%2&quot; is no web address</source>
        <translation>%1 „%2“ ist keine Webadresse</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; starts with http://: only https:// keeps the photo and the password from being read on the way</source>
        <translation>%1 „%2“ beginnt mit http://: Nur https:// schützt das Foto und das Passwort davor, unterwegs mitgelesen zu werden</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds a user name or password: put the user name in its own field</source>
        <translation>%1 „%2“ enthält einen Benutzernamen oder ein Passwort: Tragen Sie den Benutzernamen in sein eigenes Feld ein</translation>
    </message>
</context>
<context>
    <name>UploadDialogs</name>
    <message>
        <source>Add a Photo</source>
        <translation>Foto hinzufügen</translation>
    </message>
    <message>
        <source>Picture Upload</source>
        <translation>Bild-Upload</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Fotos (%1)</translation>
    </message>
</context>
<context>
    <name>UploadJob</name>
    <message>
        <source>Say first where photos go: choose &quot;Picture Upload…&quot; in the picture field&apos;s menu and fill in the server, the user name and the public address</source>
        <translation>Legen Sie zuerst fest, wohin Fotos gehen: Wählen Sie „Bild-Upload …“ im Menü des Bildfelds und geben Sie Server, Benutzernamen und öffentliche Adresse ein</translation>
    </message>
    <message>
        <source>Picture Upload</source>
        <translation>Bild-Upload</translation>
    </message>
    <message>
        <source>Preparing the photo…</source>
        <translation>Foto wird vorbereitet …</translation>
    </message>
    <message>
        <source>Out of memory while preparing the photo</source>
        <translation>Zu wenig Arbeitsspeicher beim Vorbereiten des Fotos</translation>
    </message>
    <message>
        <source>Uploading the photo…</source>
        <translation>Foto wird hochgeladen …</translation>
    </message>
    <message>
        <source>Checking the photo at its public address…</source>
        <translation>Foto wird unter seiner öffentlichen Adresse geprüft …</translation>
    </message>
    <message>
        <source>Waiting for the password…</source>
        <translation>Warten auf das Passwort…</translation>
    </message>
</context>
<context>
    <name>UploadSettings</name>
    <message>
        <source>The upload kind &quot;%1&quot; is not known: it is &quot;webdav&quot; or &quot;sftp&quot;</source>
        <translation>Die Upload-Art „%1“ ist unbekannt: Sie ist „webdav“ oder „sftp“</translation>
    </message>
    <message>
        <source>The upload setting %1 is longer than %2 characters: enter a shorter one in &quot;Picture Upload…&quot;</source>
        <translation>Die Upload-Einstellung %1 ist länger als %2 Zeichen: Geben Sie unter „Bild-Upload …“ eine kürzere ein</translation>
    </message>
</context>
<context>
    <name>UploadSettingsDialog</name>
    <message>
        <source>Picture Upload</source>
        <translation>Bild-Upload</translation>
    </message>
    <message>
        <source>WebDAV</source>
        <translation>WebDAV</translation>
    </message>
    <message>
        <source>SFTP</source>
        <translation>SFTP</translation>
    </message>
    <message>
        <source>https://example.org/remote.php/dav/files/me, or host:port for SFTP</source>
        <translation>https://example.org/remote.php/dav/files/ich, oder Host:Port für SFTP</translation>
    </message>
    <message>
        <source>ads</source>
        <translation>anzeigen</translation>
    </message>
    <message>
        <source>https://example.org/pictures/ads</source>
        <translation>https://example.org/bilder/anzeigen</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Public address:</source>
        <translation>Ö&amp;ffentliche Adresse:</translation>
    </message>
    <message>
        <source>Fill in the server, the user name and the public address first</source>
        <translation>Geben Sie zuerst Server, Benutzernamen und öffentliche Adresse ein</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Wird getestet …</translation>
    </message>
    <message>
        <source>The test file %1 could not be removed again: %2</source>
        <translation>Die Testdatei %1 konnte nicht wieder entfernt werden: %2</translation>
    </message>
    <message>
        <source>The test worked: a file was uploaded, seen at the public address and removed again.</source>
        <translation>Der Test war erfolgreich: Eine Datei wurde hochgeladen, unter der öffentlichen Adresse gefunden und wieder entfernt.</translation>
    </message>
</context>
<context>
    <name>UploadSettingsFile</name>
    <message>
        <source>The upload settings could not be saved in %1</source>
        <translation>Die Upload-Einstellungen konnten nicht in %1 gespeichert werden</translation>
    </message>
</context>
<context>
    <name>WaitingAdsFormat</name>
    <message>
        <source>it is not a list of ads waiting for the history of this version of Plakaro</source>
        <translation>es ist keine Liste von Anzeigen dieser Version von Plakaro, die auf den Verlauf warten</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <source>not a web address</source>
        <translation>keine Webadresse</translation>
    </message>
</context>
<context>
    <name>WebDavTransfer</name>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>Die sichere Verbindung zu %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The server did not accept the user name or password for %1</source>
        <translation>Der Server hat Benutzername oder Passwort für %1 nicht angenommen</translation>
    </message>
    <message>
        <source>The server at %1 stopped answering</source>
        <translation>Der Server unter %1 antwortet nicht mehr</translation>
    </message>
    <message>
        <source>The server answered %1 %2 for %3</source>
        <translation>Der Server antwortete %1 %2 für %3</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <translation>%1 ist nicht erreichbar: %2</translation>
    </message>
</context>
</TS>
