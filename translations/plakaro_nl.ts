<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AdDocument</name>
    <message>
        <source>loading…</source>
        <translation>laden…</translation>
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
        <translation>Hoofdfoto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Second Picture</source>
        <translation>Tweede foto</translation>
    </message>
    <message>
        <source>Shipping And Payment Info</source>
        <translation>Verzending en betaling</translation>
    </message>
    <message>
        <source>Ruby Lane Counter</source>
        <translation>Ruby Lane-teller</translation>
    </message>
    <message>
        <source>Whole ad</source>
        <translation>Hele advertentie</translation>
    </message>
</context>
<context>
    <name>AdFile</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Het bestand %1 kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The file %1 is larger than 20 MB; an ad is never that large.</source>
        <translation>Het bestand %1 is groter dan 20 MB; zo groot is een advertentie nooit.</translation>
    </message>
</context>
<context>
    <name>AdFileDialog</name>
    <message>
        <source>Open an Ad</source>
        <translation>Advertentie openen</translation>
    </message>
    <message>
        <source>Ads (*.html *.htm *.txt *.HTML *.HTM *.TXT);;All files (*)</source>
        <translation>Advertenties (*.html *.htm *.txt *.HTML *.HTM *.TXT);;Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>AdHistory</name>
    <message>
        <source>out of memory</source>
        <translation>onvoldoende geheugen</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>The ad history %1 cannot be opened: %2.</source>
        <translation>De advertentiegeschiedenis %1 kan niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>de map ervan kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>a new file cannot be started in its place</source>
        <translation>er kan geen nieuw bestand voor in de plaats worden aangemaakt</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing (on Debian, the package libqt6sql6-sqlite)</source>
        <translation>het SQLite-stuurprogramma van Qt ontbreekt (in Debian het pakket libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>it is an SQLite database of another program, and so is %1</source>
        <translation>het is een SQLite-database van een ander programma, en %1 ook</translation>
    </message>
    <message>
        <source>The file %1 is an SQLite database of another program, not an ad history; it was left as it is, and the ad history is kept in %2.</source>
        <translation>Het bestand %1 is een SQLite-database van een ander programma, geen advertentiegeschiedenis; het is gelaten zoals het is, en de advertentiegeschiedenis wordt bijgehouden in %2.</translation>
    </message>
    <message>
        <source>The ad history %1 was damaged. It was moved aside to %2, and a new history was started with the ads that could still be read: %3 saved, %4 lost.</source>
        <translation>De advertentiegeschiedenis %1 was beschadigd. Ze is verplaatst naar %2, en er is een nieuwe geschiedenis begonnen met de advertenties die nog leesbaar waren: %3 gered, %4 verloren.</translation>
    </message>
    <message>
        <source>it is not an SQLite database, and it cannot be moved aside to start a new one</source>
        <translation>het is geen SQLite-database, en het kan niet opzij worden gezet om een nieuwe te beginnen</translation>
    </message>
    <message>
        <source>The file %1 was not a readable ad history. It was moved aside to %2, and a new history was started.</source>
        <translation>Het bestand %1 was geen leesbare advertentiegeschiedenis. Het is verplaatst naar %2, en er is een nieuwe geschiedenis begonnen.</translation>
    </message>
    <message>
        <source>The last ad was not recorded.</source>
        <translation>De laatste advertentie is niet vastgelegd.</translation>
    </message>
    <message>
        <source>The last ad was not recorded in the ad history %1: %2.</source>
        <translation>De laatste advertentie is niet vastgelegd in de advertentiegeschiedenis %1: %2.</translation>
    </message>
    <message>
        <source>The ad history %1 cannot be read: %2.</source>
        <translation>De advertentiegeschiedenis %1 kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The ad was not deleted.</source>
        <translation>De advertentie is niet verwijderd.</translation>
    </message>
    <message>
        <source>The ad was not deleted from the ad history %1: %2.</source>
        <translation>De advertentie is niet verwijderd uit de advertentiegeschiedenis %1: %2.</translation>
    </message>
    <message>
        <source>it was made by a newer version of Plakaro (format %1, this one knows up to %2) and is left as it is</source>
        <translation>het is gemaakt door een nieuwere versie van Plakaro (formaat %1, deze versie kent formaten tot en met %2) en blijft zoals het is</translation>
    </message>
</context>
<context>
    <name>AdListText</name>
    <message>
        <source>(no heading)</source>
        <translation>(geen titel)</translation>
    </message>
</context>
<context>
    <name>AdOpener</name>
    <message>
        <source>This text is not an ad made in Plakaro&apos;s format.</source>
        <translation>Deze tekst is geen advertentie in het formaat van Plakaro.</translation>
    </message>
    <message>
        <source>This ad was made with another version of Plakaro. When you finish it, it will carry this version&apos;s footer.</source>
        <translation>Deze advertentie is gemaakt met een andere versie van Plakaro. Als je haar afmaakt, krijgt ze de voettekst van deze versie.</translation>
    </message>
    <message>
        <source>The heading&apos;s formatting was changed by the site: check it in the preview.</source>
        <translation>De opmaak van de titel is door de site gewijzigd: controleer die in het voorbeeld.</translation>
    </message>
    <message>
        <source>The first picture&apos;s address was changed by the site: check it in the preview.</source>
        <translation>Het adres van de hoofdfoto is door de site gewijzigd: controleer het in het voorbeeld.</translation>
    </message>
    <message>
        <source>The description&apos;s formatting was changed by the site: check it in the preview.</source>
        <translation>De opmaak van de beschrijving is door de site gewijzigd: controleer die in het voorbeeld.</translation>
    </message>
    <message>
        <source>The second picture&apos;s address was changed by the site: check it in the preview.</source>
        <translation>Het adres van de tweede foto is door de site gewijzigd: controleer het in het voorbeeld.</translation>
    </message>
    <message>
        <source>The shipping text&apos;s formatting was changed by the site: check it in the preview.</source>
        <translation>De opmaak van de verzendtekst is door de site gewijzigd: controleer die in het voorbeeld.</translation>
    </message>
    <message>
        <source>A site or an editor rewrote the ad&apos;s tags; your texts came back as they were. When you finish it, the ad is written in Plakaro&apos;s own form again.</source>
        <translation>Een site of een editor heeft de tags van de advertentie herschreven; je teksten zijn ongewijzigd teruggehaald. Als je de advertentie afmaakt, wordt ze weer in de eigen vorm van Plakaro geschreven.</translation>
    </message>
</context>
<context>
    <name>AdRenderer</name>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>The preview cannot draw this ad: its elements are nested more than %L1 levels deep. The listing check still applies.</source>
        <translation>Het voorbeeld kan deze advertentie niet weergeven: de elementen zijn meer dan %L1 niveaus diep genest. De advertentiecontrole blijft gelden.</translation>
    </message>
    <message>
        <source>The preview cannot draw this ad: it has tables nested more than %L1 levels deep. The listing check still applies.</source>
        <translation>Het voorbeeld kan deze advertentie niet weergeven: ze bevat tabellen die meer dan %L1 niveaus diep genest zijn. De advertentiecontrole blijft gelden.</translation>
    </message>
</context>
<context>
    <name>BrowserExport</name>
    <message>
        <source>No web browser could be opened for %1</source>
        <translation>Er kon geen webbrowser worden geopend voor %1</translation>
    </message>
    <message>
        <source>The preview could not be written to %1: %2</source>
        <translation>Het voorbeeld kon niet worden opgeslagen in %1: %2</translation>
    </message>
</context>
<context>
    <name>ClipboardExport</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Your new ad is now in the clipboard. Go to the description item on the web page to post this item and press CTRL-V.</source>
        <translation>Je nieuwe advertentie staat nu op het klembord. Ga op de webpagina waar je dit artikel plaatst naar het beschrijvingsveld en druk op Ctrl+V.</translation>
    </message>
    <message>
        <source>There was an error creating your ad. Check your entries and try again.</source>
        <translation>Er is een fout opgetreden bij het maken van je advertentie. Controleer wat je hebt ingevuld en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grijs</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>zilver</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>donkerrood</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olijfgroen</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>felgroen</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyaan</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blauwgroen</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>donkerblauw</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>paars</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranje</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rood %1, groen %2, blauw %3</translation>
    </message>
</context>
<context>
    <name>DefaultsKeeper</name>
    <message>
        <source>Current heading colour: %1</source>
        <translation>Huidige titelkleur: %1</translation>
    </message>
    <message>
        <source>Current description colour: %1</source>
        <translation>Huidige tekstkleur: %1</translation>
    </message>
    <message>
        <source>Current shipping colour: %1</source>
        <translation>Huidige verzendkleur: %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Save changes to defaults?</source>
        <translation>Wijzigingen opslaan als standaard?</translation>
    </message>
</context>
<context>
    <name>DefaultsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ongeldig gegevenstype voor ‘%1’</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Sleutel %1 kon niet worden aangemaakt</translation>
    </message>
    <message>
        <source>The shipping text could not be saved to %1: %2</source>
        <translation>De verzendtekst kon niet worden opgeslagen in %1: %2</translation>
    </message>
</context>
<context>
    <name>DictionaryLookup</name>
    <message>
        <source>No spelling dictionary found: looked for %1 (.aff and .dic) in %2</source>
        <translation>Geen spellingwoordenboek gevonden: gezocht naar %1 (.aff en .dic) in %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> of </translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
</context>
<context>
    <name>DraftFolder</name>
    <message>
        <source>it is not a folder of your own</source>
        <translation>het is niet je eigen map</translation>
    </message>
</context>
<context>
    <name>DraftFormat</name>
    <message>
        <source>it is not a draft (%1)</source>
        <translation>het is geen concept (%1)</translation>
    </message>
    <message>
        <source>it is not a draft of Plakaro</source>
        <translation>het is geen concept van Plakaro</translation>
    </message>
    <message>
        <source>it is a draft of another version of Plakaro</source>
        <translation>het is een concept van een andere versie van Plakaro</translation>
    </message>
    <message>
        <source>its field &quot;%1&quot; is missing or damaged</source>
        <translation>het veld “%1” ontbreekt of is beschadigd</translation>
    </message>
    <message>
        <source>its page is not one of the wizard&apos;s</source>
        <translation>de pagina ervan hoort niet bij de wizard</translation>
    </message>
</context>
<context>
    <name>DraftKeeper</name>
    <message>
        <source>Unfinished ad</source>
        <translation>Onafgemaakte advertentie</translation>
    </message>
    <message>
        <source>A draft of an unfinished ad could not be read. It was moved aside, not deleted:
%1</source>
        <translation>Een concept van een onafgemaakte advertentie kon niet worden gelezen. Het is opzijgezet, niet verwijderd:
%1</translation>
    </message>
    <message>
        <source>Plakaro ended before this ad was finished. Restore it?</source>
        <translation>Plakaro is afgesloten voordat deze advertentie af was. Herstellen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, last changed %2</source>
        <translation>“%1”, laatst gewijzigd op %2</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Weggooien</translation>
    </message>
    <message>
        <source>The draft could not be set aside: %1.</source>
        <translation>Het concept kon niet opzij worden gezet: %1.</translation>
    </message>
    <message>
        <source>Draft not saved</source>
        <translation>Concept niet opgeslagen</translation>
    </message>
    <message>
        <source>The ad being written cannot be kept safe in %1: %2.

Plakaro goes on working and the ad still finishes as usual, but what is typed now would be lost if the program ended unexpectedly.</source>
        <translation>De advertentie waaraan je werkt kan niet veilig worden bewaard in %1: %2.

Plakaro werkt gewoon door en je kunt de advertentie zoals altijd afmaken, maar wat je nu typt, gaat verloren als het programma onverwacht stopt.</translation>
    </message>
</context>
<context>
    <name>EntryFixer</name>
    <message>
        <source>“%1” cannot be changed while its spelling is checked.</source>
        <translation>“%1” kan niet worden gewijzigd terwijl de spelling wordt gecontroleerd.</translation>
    </message>
    <message>
        <source>“%1” has changed since it was checked; the check follows it now.</source>
        <translation>“%1” is gewijzigd sinds de controle; de controle volgt nu de nieuwe tekst.</translation>
    </message>
    <message>
        <source>Only the seller&apos;s own entries can be changed.</source>
        <translation>Alleen wat de verkoper zelf heeft ingevuld kan worden gewijzigd.</translation>
    </message>
    <message>
        <source>Only a picture&apos;s own entry takes the address of an uploaded photo.</source>
        <translation>Alleen het eigen veld van een foto kan het adres van een geüploade foto krijgen.</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
</context>
<context>
    <name>FindingsPanel</name>
    <message>
        <source>Listing check</source>
        <translation>Advertentiecontrole</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>%1 · %2: %3</source>
        <translation>%1 · %2: %3</translation>
    </message>
    <message>
        <source>Near “%1”</source>
        <translation>Bij “%1”</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… en nog %n melding.</numerusform>
            <numerusform>… en nog %n meldingen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryLink</name>
    <message>
        <source>The ad history</source>
        <translation>De advertentiegeschiedenis</translation>
    </message>
</context>
<context>
    <name>ListingCheck</name>
    <message>
        <source>Use https</source>
        <translation>https gebruiken</translation>
    </message>
    <message>
        <source>“%1” could not be loaded: %2.</source>
        <translation>“%1” kon niet worden geladen: %2.</translation>
    </message>
    <message>
        <source>“%1” is %2 pixels wide: marketplaces shrink or reject pictures wider than %3 pixels.</source>
        <translation>“%1” is %2 pixels breed: verkoopsites verkleinen of weigeren foto’s die breder zijn dan %3 pixels.</translation>
    </message>
    <message>
        <source>“%1” starts with http://: marketplaces increasingly accept only https addresses.</source>
        <translation>“%1” begint met http://: steeds meer verkoopsites accepteren alleen https-adressen.</translation>
    </message>
    <message>
        <source>“%1” is %2: buyers cannot see a picture on the seller&apos;s computer.</source>
        <translation>“%1” is %2: kopers kunnen geen foto zien die op de computer van de verkoper staat.</translation>
    </message>
    <message>
        <source>Upload this photo…</source>
        <translation>Deze foto uploaden…</translation>
    </message>
    <message>
        <source>the rest of the ad changes its look.</source>
        <translation>de rest van de advertentie ziet er anders uit.</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is opened and not closed: %2</source>
        <translation>&lt;%1&gt; wordt geopend maar niet gesloten: %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is opened %2 times more than it is closed: %3</source>
        <translation>&lt;%1&gt; wordt %2 keer vaker geopend dan gesloten: %3</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes a tag that was not opened: %2</source>
        <translation>&lt;/%1&gt; sluit een tag die niet geopend is: %2</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes a tag that was not opened, %2 times: %3</source>
        <translation>&lt;/%1&gt; sluit %2 keer een tag die niet geopend is: %3</translation>
    </message>
    <message>
        <source>“%1” is cut short in the ad: a browser reads only “%2”.</source>
        <translation>“%1” wordt in de advertentie afgekapt: een browser leest alleen “%2”.</translation>
    </message>
    <message>
        <source>The ad is %1 characters long: the largest marketplace takes at most %2 characters in an item description.</source>
        <translation>De advertentie is %1 tekens lang: de grootste verkoopsite accepteert hoogstens %2 tekens in een artikelbeschrijving.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>%1 is active content (scripts, plug-ins, frames, forms), which marketplaces refuse.</source>
        <translation>%1 is actieve inhoud (scripts, plug-ins, frames, formulieren), die verkoopsites weigeren.</translation>
    </message>
    <message>
        <source>&lt;meta http-equiv=&quot;refresh&quot;&gt; sends the buyer to another page, which marketplaces refuse.</source>
        <translation>&lt;meta http-equiv=&quot;refresh&quot;&gt; stuurt de koper door naar een andere pagina, wat verkoopsites weigeren.</translation>
    </message>
    <message>
        <source>&lt;base&gt; changes where every link of the page leads, which marketplaces refuse.</source>
        <translation>&lt;base&gt; verandert waar elke link op de pagina naartoe gaat, wat verkoopsites weigeren.</translation>
    </message>
    <message>
        <source>The attribute %1 runs a script, which marketplaces refuse.</source>
        <translation>Het attribuut %1 voert een script uit, wat verkoopsites weigeren.</translation>
    </message>
    <message>
        <source>%1 gives a script address, which marketplaces refuse.</source>
        <translation>%1 bevat een scriptadres, wat verkoopsites weigeren.</translation>
    </message>
    <message>
        <source>The link “%1” starts with http://: %2 takes only https links.</source>
        <translation>De link “%1” begint met http://: %2 accepteert alleen https-links.</translation>
    </message>
    <message>
        <source>%1 is %2 pixels wide: %3 asks for at most %4 pixels.</source>
        <translation>%1 is %2 pixels breed: %3 staat hoogstens %4 pixels toe.</translation>
    </message>
    <message>
        <source>Write &amp;lt;</source>
        <translation>&amp;lt; schrijven</translation>
    </message>
    <message>
        <source>A “&lt;” starts no tag: browsers show it, but some sites refuse it as invalid HTML.</source>
        <translation>Een “&lt;” begint hier geen tag: browsers tonen het, maar sommige sites weigeren het als ongeldige HTML.</translation>
    </message>
    <message>
        <source>There is no mobile summary: phones show a summary of at most %1 characters, and without one %2 picks the text itself.</source>
        <translation>Er is geen mobiele samenvatting: telefoons tonen een samenvatting van hoogstens %1 tekens, en zonder samenvatting kiest %2 zelf de tekst.</translation>
    </message>
    <message>
        <source>Add a mobile summary</source>
        <translation>Mobiele samenvatting toevoegen</translation>
    </message>
    <message>
        <source>The mobile summary is %1 characters long: phones show at most %2.</source>
        <translation>De mobiele samenvatting is %1 tekens lang: telefoons tonen er hoogstens %2.</translation>
    </message>
    <message>
        <source>The mobile summary holds &lt;%1&gt;: only lists and line breaks may be in it.</source>
        <translation>De mobiele samenvatting bevat &lt;%1&gt;: alleen lijsten en regeleinden zijn erin toegestaan.</translation>
    </message>
    <message numerus="yes">
        <source>… and %Ln more like these.</source>
        <translation>
            <numerusform>… en nog %Ln vergelijkbare melding.</numerusform>
            <numerusform>… en nog %Ln vergelijkbare meldingen.</numerusform>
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
        <translation>Andere HTML-site</translation>
    </message>
</context>
<context>
    <name>ListingProfileSetting</name>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 kan niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 could not be opened from %2: %3</source>
        <translation>%1 kon niet worden geopend vanuit %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be opened from %2: it is not that module of this version of Plakaro</source>
        <translation>%1 kon niet worden geopend vanuit %2: het is niet die module van deze versie van Plakaro</translation>
    </message>
</context>
<context>
    <name>OrphanDrafts</name>
    <message>
        <source>it is too large for a draft</source>
        <translation>het is te groot voor een concept</translation>
    </message>
</context>
<context>
    <name>OwnedFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a symbolic link, and the link or its target belongs to another user</source>
        <translation>het is een symbolische koppeling, en de koppeling of het doel ervan is van een andere gebruiker</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads nowhere</source>
        <translation>het is een symbolische koppeling die nergens naartoe leidt</translation>
    </message>
</context>
<context>
    <name>PasswordKeeper</name>
    <message>
        <source>Password of %1 on %2:</source>
        <translation>Wachtwoord van %1 op %2:</translation>
    </message>
</context>
<context>
    <name>PersonalWordList</name>
    <message>
        <source>Cannot read the personal word list %1: %2</source>
        <translation>De persoonlijke woordenlijst %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Cannot save the personal word list %1: %2</source>
        <translation>De persoonlijke woordenlijst %1 kan niet worden opgeslagen: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>de map ervan kan niet worden aangemaakt</translation>
    </message>
</context>
<context>
    <name>PhotoPreparer</name>
    <message>
        <source>The photo %1 cannot be read: %2</source>
        <translation>De foto %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>dat bestand bestaat niet</translation>
    </message>
    <message>
        <source>the file is larger than 200 MB</source>
        <translation>het bestand is groter dan 200 MB</translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or WebP picture</source>
        <translation>het is geen JPEG-, PNG- of WebP-afbeelding</translation>
    </message>
    <message>
        <source>the picture has more than 200 million pixels</source>
        <translation>de afbeelding heeft meer dan 200 miljoen pixels</translation>
    </message>
    <message>
        <source>The photo cannot be prepared: %1</source>
        <translation>De foto kan niet worden voorbereid: %1</translation>
    </message>
    <message>
        <source>The photo %1 is damaged: %2</source>
        <translation>De foto %1 is beschadigd: %2</translation>
    </message>
    <message>
        <source>decoding it would take more than %1 MB of memory</source>
        <translation>voor het decoderen zou meer dan %1 MB geheugen nodig zijn</translation>
    </message>
</context>
<context>
    <name>PhotoUploadLink</name>
    <message>
        <source>The picture upload</source>
        <translation>Het uploaden van foto’s</translation>
    </message>
    <message>
        <source>Add a photo from this computer…</source>
        <translation>Foto van deze computer toevoegen…</translation>
    </message>
    <message>
        <source>Add a photo from this computer… (%1)</source>
        <translation>Foto van deze computer toevoegen… (%1)</translation>
    </message>
    <message>
        <source>Picture Upload…</source>
        <translation>Foto’s uploaden…</translation>
    </message>
</context>
<context>
    <name>PictureFailure</name>
    <message>
        <source>not found (%1)</source>
        <translation>niet gevonden (%1)</translation>
    </message>
    <message>
        <source>not allowed (%1)</source>
        <translation>niet toegestaan (%1)</translation>
    </message>
    <message>
        <source>server error (%1)</source>
        <translation>serverfout (%1)</translation>
    </message>
    <message>
        <source>refused by the server (%1)</source>
        <translation>geweigerd door de server (%1)</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>time-out</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>server niet gevonden</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>geen netwerk</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>verbinding geweigerd</translation>
    </message>
    <message>
        <source>connection closed by the server</source>
        <translation>verbinding verbroken door de server</translation>
    </message>
    <message>
        <source>secure connection failed</source>
        <translation>beveiligde verbinding mislukt</translation>
    </message>
    <message>
        <source>redirected from https to http, not followed</source>
        <translation>omgeleid van https naar http, niet gevolgd</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>te veel omleidingen</translation>
    </message>
    <message>
        <source>network error %1</source>
        <translation>netwerkfout %1</translation>
    </message>
</context>
<context>
    <name>PictureFetcher</name>
    <message>
        <source>not shown: %1 × %2 pixels, more than the preview has room for (%3 megapixels, %4 MB for all its pictures)</source>
        <translation>niet getoond: %1 × %2 pixels, meer dan het voorbeeld aankan (%3 megapixels, %4 MB voor al zijn afbeeldingen)</translation>
    </message>
    <message>
        <source>a picture the preview cannot show (%1)</source>
        <translation>een afbeelding die het voorbeeld niet kan tonen (%1)</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>geen afbeelding</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>groter dan %1 MB</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>groter dan %1 bytes</translation>
    </message>
    <message>
        <source>took longer than %1 s</source>
        <translation>duurde langer dan %1 s</translation>
    </message>
    <message>
        <source>took longer than %1 ms</source>
        <translation>duurde langer dan %1 ms</translation>
    </message>
</context>
<context>
    <name>PreviewOpener</name>
    <message>
        <source>Preview (%1)</source>
        <translation>Voorbeeld (%1)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>The preview</source>
        <translation>Het voorbeeld</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>The ad</source>
        <translation>De advertentie</translation>
    </message>
    <message>
        <source>View in Browser</source>
        <translation>In browser bekijken</translation>
    </message>
    <message>
        <source>Chec&amp;k for:</source>
        <translation>&amp;Controleren voor:</translation>
    </message>
    <message>
        <source>Check for</source>
        <translation>Controleren voor</translation>
    </message>
    <message>
        <source>The preview could not be made: %1</source>
        <translation>Het voorbeeld kon niet worden gemaakt: %1</translation>
    </message>
    <message>
        <source>The choice of “%1” is not kept for the next time: %2</source>
        <translation>De keuze “%1” wordt niet bewaard voor de volgende keer: %2</translation>
    </message>
    <message>
        <source>Fetching “%1” to see that it shows the same picture…</source>
        <translation>“%1” wordt opgehaald om te zien of het dezelfde foto toont…</translation>
    </message>
    <message>
        <source>Photos cannot be uploaded from here.</source>
        <translation>Vanuit dit venster kunnen geen foto’s worden geüpload.</translation>
    </message>
    <message>
        <source>The entries cannot be changed from here.</source>
        <translation>Vanuit dit venster kan de invoer niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” could not be loaded: %2.</source>
        <translation>Het adres blijft zoals het is: “%1” kon niet worden geladen: %2.</translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” could not be loaded to compare: %2.</source>
        <translation>Het adres blijft zoals het is: “%1” kon niet worden geladen om te vergelijken: %2.</translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” shows another picture.</source>
        <translation>Het adres blijft zoals het is: “%1” toont een andere foto.</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Bijwerken…</translation>
    </message>
    <message>
        <source>Behind the entries: updates when typing pauses</source>
        <translation>Loopt achter op de invoer: wordt bijgewerkt zodra je even niet typt</translation>
    </message>
</context>
<context>
    <name>PublicCheck</name>
    <message>
        <source>The public address %1 does not show the uploaded file: it sends more than %2 MB</source>
        <translation>Het openbare adres %1 toont het geüploade bestand niet: het levert meer dan %2 MB</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: the server answered %2 %3</source>
        <translation>Het openbare adres %1 toont het geüploade bestand niet: de server antwoordde %2 %3</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: it sends other bytes</source>
        <translation>Het openbare adres %1 toont het geüploade bestand niet: het levert andere gegevens</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: it took longer than %2 s</source>
        <translation>Het openbare adres %1 toont het geüploade bestand niet: het duurde langer dan %2 s</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: it took longer than %2 ms</source>
        <translation>Het openbare adres %1 toont het geüploade bestand niet: het duurde langer dan %2 ms</translation>
    </message>
    <message>
        <source>The public address redirects to %1: a redirect is followed only to an https:// address or to this computer</source>
        <translation>Het openbare adres leidt om naar %1: een omleiding wordt alleen gevolgd naar een https://-adres of naar deze computer</translation>
    </message>
</context>
<context>
    <name>RecentAdsWindow</name>
    <message>
        <source>Recent Ads</source>
        <translation>Recente advertenties</translation>
    </message>
    <message>
        <source>History status</source>
        <translation>Status van de geschiedenis</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Words of the heading, description or shipping text</source>
        <translation>Woorden uit titel, beschrijving of verzendtekst</translation>
    </message>
    <message>
        <source>Recent ads</source>
        <translation>Recente advertenties</translation>
    </message>
    <message>
        <source>Open fills in the heading, the picture addresses, the description and the counter; your colours, centring and shipping text stay as they are.</source>
        <translation>Openen vult de titel, de fotoadressen, de beschrijving en de teller in; je kleuren, centrering en verzendtekst blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>No ads recorded yet. Every Finish records its ad here.</source>
        <translation>Nog geen advertenties vastgelegd. Elke keer dat je op “Klaar” klikt, wordt de advertentie hier vastgelegd.</translation>
    </message>
    <message>
        <source>No recorded ad holds these words.</source>
        <translation>Geen enkele vastgelegde advertentie bevat deze woorden.</translation>
    </message>
    <message>
        <source>This ad is no longer in the history; another copy of Plakaro may have deleted it.</source>
        <translation>Deze advertentie staat niet meer in de geschiedenis; misschien heeft een ander geopend exemplaar van Plakaro haar verwijderd.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Delete %1 from the recent ads? This cannot be undone.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 verwijderen uit de recente advertenties? Dit kan niet ongedaan worden gemaakt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>this ad without a heading</source>
        <translation>deze advertentie zonder titel</translation>
    </message>
    <message>
        <source>Delete Ad</source>
        <translation>Advertentie verwijderen</translation>
    </message>
    <message>
        <source>Open &amp;File…</source>
        <translation>&amp;Bestand openen…</translation>
    </message>
    <message>
        <source>Open an ad saved as an HTML or text file</source>
        <translation>Een advertentie openen die als HTML- of tekstbestand is opgeslagen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Open the ad on the clipboard</source>
        <translation>De advertentie op het klembord openen</translation>
    </message>
</context>
<context>
    <name>SftpTransfer</name>
    <message>
        <source>The SFTP connection could not be set up</source>
        <translation>De SFTP-verbinding kon niet worden opgezet</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <translation>%1 is niet bereikbaar: %2</translation>
    </message>
    <message>
        <source>The host key of %1 is not the one in %2: it is now %3. Someone may be listening in, or the server was set up anew; nothing was sent. If its owner confirms the new key, remove the old line from that file and try again</source>
        <translation>De hostsleutel van %1 is niet die uit %2: hij is nu %3. Misschien luistert iemand mee, of de server is opnieuw ingericht; er is niets verzonden. Als de beheerder de nieuwe sleutel bevestigt, verwijder dan de oude regel uit dat bestand en probeer het opnieuw</translation>
    </message>
    <message>
        <source>The server %1 is not known yet. Its host key&apos;s fingerprint is

%2

Trust it only when it is the one the server&apos;s owner gives. Trust it and remember it in %3?</source>
        <translation>De server %1 is nog niet bekend. De vingerafdruk van zijn hostsleutel is

%2

Vertrouw hem alleen als het dezelfde is die de beheerder van de server opgeeft. Vertrouwen en onthouden in %3?</translation>
    </message>
    <message>
        <source>The host key could not be written to %1: %2</source>
        <translation>De hostsleutel kon niet worden opgeslagen in %1: %2</translation>
    </message>
    <message>
        <source>The host key of %1 could not be checked: %2</source>
        <translation>De hostsleutel van %1 kon niet worden gecontroleerd: %2</translation>
    </message>
    <message>
        <source>%1 did not accept %2 with the keys of ssh-agent or ~/.ssh (a key with a passphrase must be added to ssh-agent with ssh-add)</source>
        <translation>%1 heeft %2 niet geaccepteerd met de sleutels van ssh-agent of ~/.ssh (een sleutel met een wachtwoordzin moet met ssh-add aan ssh-agent worden toegevoegd)</translation>
    </message>
    <message>
        <source>%1 offers no SFTP: %2</source>
        <translation>%1 biedt geen SFTP: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made on %2: %3</source>
        <translation>De map %1 kon niet worden aangemaakt op %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be removed from %2: %3</source>
        <translation>%1 kon niet worden verwijderd van %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be written on %2: %3</source>
        <translation>%1 kon niet worden opgeslagen op %2: %3</translation>
    </message>
</context>
<context>
    <name>ShippingLocations</name>
    <message>
        <source>its folder cannot be made</source>
        <translation>de map ervan kan niet worden aangemaakt</translation>
    </message>
</context>
<context>
    <name>SpellDialog</name>
    <message>
        <source>Spelling</source>
        <translation>Spellingcontrole</translation>
    </message>
    <message>
        <source>Not in dictionary:</source>
        <translation>Niet in woordenboek:</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Zin</translation>
    </message>
    <message>
        <source>Not in dictionary: “%1”. Sentence: %2</source>
        <translation>Niet in woordenboek: “%1”. Zin: %2</translation>
    </message>
    <message>
        <source>Change &amp;to:</source>
        <translation>&amp;Vervangen door:</translation>
    </message>
    <message>
        <source>&amp;Suggestions:</source>
        <translation>&amp;Suggesties:</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Ve&amp;rvangen</translation>
    </message>
    <message>
        <source>Change &amp;All</source>
        <translation>&amp;Alles vervangen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Negeren</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>Alles ne&amp;geren</translation>
    </message>
    <message>
        <source>Add to &amp;Dictionary</source>
        <translation>Aan &amp;woordenboek toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SpellDictionary</name>
    <message>
        <source>Cannot load the spelling dictionary %1: %2</source>
        <translation>Het spellingwoordenboek %1 kan niet worden geladen: %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Writes an ad for an online auction or classified-ads site.</source>
        <translation>Maakt een advertentie voor een onlineveiling of een advertentiesite.</translation>
    </message>
    <message>
        <source>An ad saved as an HTML or text file, to open.</source>
        <translation>Een als HTML- of tekstbestand opgeslagen advertentie om te openen.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Over Plakaro</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmapictogram</translation>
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
        <translation>Pagina’s</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over Plakaro</translation>
    </message>
    <message>
        <source>The ads you finished before (Ctrl+H)</source>
        <translation>Je eerder gemaakte advertenties (Ctrl+H)</translation>
    </message>
    <message>
        <source>Recent Ads</source>
        <translation>Recente advertenties</translation>
    </message>
    <message>
        <source>Start help</source>
        <translation>Hulp bij start</translation>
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
        <translation>Welkom bij Plakaro

Met dit programma maak je met weinig moeite
aantrekkelijke advertenties. Je kunt ze
plaatsen op de meeste veilingsites, forums
en advertentiesites die HTML toestaan.

Klik op Verder of druk op ENTER om een
nieuwe advertentie te beginnen.

Wil je een eerdere advertentie bewerken, ga
dan gewoon naar de pagina die je nodig hebt.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Klaar</translation>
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
        <translation>Vul hier de titel van je artikel in</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Titelkleur</translation>
    </message>
    <message>
        <source>Set Heading Color</source>
        <translation>Titelkleur kiezen</translation>
    </message>
    <message>
        <source>Current Color:</source>
        <translation>Huidige kleur:</translation>
    </message>
    <message>
        <source>Heading help</source>
        <translation>Hulp bij titel</translation>
    </message>
    <message>
        <source>Enter the heading of your ad in the box above. 

The heading appears in a larger font at the top of your ad. 

You may also select a color for your heading by pressing the Set Heading Color 
button.</source>
        <translation>Vul in het vak hierboven de titel van je advertentie in.

De titel staat in een grotere letter bovenaan je advertentie.

Je kunt de titel ook een kleur geven met de knop Titelkleur kiezen.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Foto’s</translation>
    </message>
    <message>
        <source>Title Picture (Leave blank if none):</source>
        <translation>Hoofdfoto (leeg als er geen is):</translation>
    </message>
    <message>
        <source>Enter the location of the item&apos;s picture here.</source>
        <translation>Vul hier het adres van de foto van je artikel in.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Second Picture:</source>
        <translation>Tweede foto:</translation>
    </message>
    <message>
        <source>Image help</source>
        <translation>Hulp bij foto’s</translation>
    </message>
    <message>
        <source>Enter the URL of an image to display under your title.

The URL must include the full path to the file.

For example:
      http://www.yourserver.example/images/blue-vase.jpg

If you do not know how to save images to your server, contact your ISP. Most 
internet providers allow you some personal storage space and can help you get 
started.</source>
        <translation>Vul de URL in van een foto die onder je titel moet komen.

De URL moet het volledige pad naar het bestand bevatten.

Bijvoorbeeld:
      http://www.jouwserver.example/fotos/blauwe-vaas.jpg

Weet je niet hoe je foto’s op je server zet, vraag het dan aan je
internetprovider. De meeste providers geven je wat opslagruimte
en helpen je op weg.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Enter a full description of the item here.</source>
        <translation>Beschrijf hier je artikel volledig.</translation>
    </message>
    <message>
        <source>Description Color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Set Description Color</source>
        <translation>Tekstkleur kiezen</translation>
    </message>
    <message>
        <source>Center Description</source>
        <translation>Tekst centreren</translation>
    </message>
    <message>
        <source>Description help</source>
        <translation>Hulp bij beschrijving</translation>
    </message>
    <message>
        <source>Enter the description of your item or service.

Enter a blank line between paragraphs so that a space will be inserted between 
them.</source>
        <translation>Beschrijf je artikel of dienst.

Laat een lege regel tussen alinea’s, zodat er tussen de alinea’s
ruimte komt.</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Verzending</translation>
    </message>
    <message>
        <source>Shipping And Payment Info:</source>
        <translation>Verzending en betaling:</translation>
    </message>
    <message>
        <source>Enter the shipping and payment information here.</source>
        <translation>Vul hier de gegevens over verzending en betaling in.</translation>
    </message>
    <message>
        <source>Shipping Color</source>
        <translation>Verzendkleur</translation>
    </message>
    <message>
        <source>Set Shipping Color</source>
        <translation>Verzendkleur kiezen</translation>
    </message>
    <message>
        <source>Shipping help</source>
        <translation>Hulp bij verzending</translation>
    </message>
    <message>
        <source>Enter your shipping and payment policies. This information will be stored and 
added to the bottom of all your future ads.</source>
        <translation>Vul je voorwaarden voor verzending en betaling in. Ze worden
opgeslagen en onder al je volgende advertenties gezet.</translation>
    </message>
    <message>
        <source>Add a Ruby Lane Counter (It&apos;s FREE)</source>
        <translation>Ruby Lane-teller toevoegen (gratis)</translation>
    </message>
    <message>
        <source>Counter help</source>
        <translation>Hulp bij teller</translation>
    </message>
    <message>
        <source>A Ruby Lane counter will tell you how many people viewed your item.</source>
        <translation>Een Ruby Lane-teller laat zien hoeveel mensen je artikel hebben bekeken.</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Spelling</translation>
    </message>
    <message>
        <source>Spelling help</source>
        <translation>Hulp bij spelling</translation>
    </message>
    <message>
        <source>Pressing Next, or hitting ENTER will start the 
spell checker. 

The text in your heading, description and 
shipping information will be checked.

To skip this feature, click on the Done tab or 
press the Finish button.</source>
        <translation>Met Verder of ENTER start je de
spellingcontrole.

De tekst van je titel, beschrijving en
verzendgegevens wordt gecontroleerd.

Wil je dit overslaan, klik dan op het tabblad
Einde of op de knop Klaar.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Done help</source>
        <translation>Hulp bij einde</translation>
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
        <translation>Klik op Klaar om je advertentie op het
klembord te zetten!

Plaats je advertentie via de pagina voor een
nieuw artikel op de veiling-, advertentie- of
forumsite. Vul de verplichte velden in.

In het beschrijvingsveld, het vak waarin je
de tekst van je advertentie typt, kun je je
advertentie op twee manieren plakken:
1. Kies “Bewerken - Plakken” in je browser.
of
2. Houd de Ctrl-toets ingedrukt en druk op V.
Laat dan beide los.

Je ziet dan wat onleesbare tekst. Dat is
normaal.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>The spelling component could not be created</source>
        <translation>De spellingcontrole kon niet worden gestart</translation>
    </message>
</context>
<context>
    <name>TransferFactory</name>
    <message>
        <source>The WebDAV folder</source>
        <translation>De WebDAV-map</translation>
    </message>
    <message>
        <source>The public address</source>
        <translation>Het openbare adres</translation>
    </message>
    <message>
        <source>Unknown Server</source>
        <translation>Onbekende server</translation>
    </message>
</context>
<context>
    <name>UploadAddress</name>
    <message>
        <source>%1 &quot;%2&quot; is no web address</source>
        <translation>%1 “%2” is geen webadres</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; starts with http://: only https:// keeps the photo and the password from being read on the way</source>
        <translation>%1 “%2” begint met http://: alleen https:// voorkomt dat de foto en het wachtwoord onderweg worden meegelezen</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds a user name or password: put the user name in its own field</source>
        <translation>%1 “%2” bevat een gebruikersnaam of wachtwoord: vul de gebruikersnaam in zijn eigen veld in</translation>
    </message>
</context>
<context>
    <name>UploadDialogs</name>
    <message>
        <source>Add a Photo</source>
        <translation>Foto toevoegen</translation>
    </message>
    <message>
        <source>Picture Upload</source>
        <translation>Foto’s uploaden</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Foto’s (%1)</translation>
    </message>
</context>
<context>
    <name>UploadJob</name>
    <message>
        <source>Say first where photos go: choose &quot;Picture Upload…&quot; in the picture field&apos;s menu and fill in the server, the user name and the public address</source>
        <translation>Geef eerst aan waar foto’s naartoe gaan: kies “Foto’s uploaden…” in het menu van het fotoveld en vul de server, de gebruikersnaam en het openbare adres in</translation>
    </message>
    <message>
        <source>Picture Upload</source>
        <translation>Foto’s uploaden</translation>
    </message>
    <message>
        <source>Preparing the photo…</source>
        <translation>Foto voorbereiden…</translation>
    </message>
    <message>
        <source>Out of memory while preparing the photo</source>
        <translation>Onvoldoende geheugen bij het voorbereiden van de foto</translation>
    </message>
    <message>
        <source>Uploading the photo…</source>
        <translation>Foto uploaden…</translation>
    </message>
    <message>
        <source>Checking the photo at its public address…</source>
        <translation>Foto controleren op het openbare adres…</translation>
    </message>
    <message>
        <source>Waiting for the password…</source>
        <translation>Wachten op het wachtwoord…</translation>
    </message>
</context>
<context>
    <name>UploadSettings</name>
    <message>
        <source>The upload kind &quot;%1&quot; is not known: it is &quot;webdav&quot; or &quot;sftp&quot;</source>
        <translation>De uploadsoort “%1” is onbekend: die moet “webdav” of “sftp” zijn</translation>
    </message>
    <message>
        <source>The upload setting %1 is longer than %2 characters: enter a shorter one in &quot;Picture Upload…&quot;</source>
        <translation>De uploadinstelling %1 is langer dan %2 tekens: vul een kortere in bij “Foto’s uploaden…”</translation>
    </message>
</context>
<context>
    <name>UploadSettingsDialog</name>
    <message>
        <source>Picture Upload</source>
        <translation>Foto’s uploaden</translation>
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
        <translation>https://example.org/remote.php/dav/files/ik, of host:poort voor SFTP</translation>
    </message>
    <message>
        <source>ads</source>
        <translation>advertenties</translation>
    </message>
    <message>
        <source>https://example.org/pictures/ads</source>
        <translation>https://example.org/fotos/advertenties</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Soort:</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>Se&amp;rver:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Map:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Gebruikersnaam:</translation>
    </message>
    <message>
        <source>&amp;Public address:</source>
        <translation>Open&amp;baar adres:</translation>
    </message>
    <message>
        <source>Fill in the server, the user name and the public address first</source>
        <translation>Vul eerst de server, de gebruikersnaam en het openbare adres in</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Testen…</translation>
    </message>
    <message>
        <source>The test file %1 could not be removed again: %2</source>
        <translation>Het testbestand %1 kon niet meer worden verwijderd: %2</translation>
    </message>
    <message>
        <source>The test worked: a file was uploaded, seen at the public address and removed again.</source>
        <translation>De test is gelukt: er is een bestand geüpload, gevonden op het openbare adres en weer verwijderd.</translation>
    </message>
</context>
<context>
    <name>UploadSettingsFile</name>
    <message>
        <source>The upload settings could not be saved in %1</source>
        <translation>De uploadinstellingen konden niet worden opgeslagen in %1</translation>
    </message>
</context>
<context>
    <name>WaitingAdsFormat</name>
    <message>
        <source>it is not a list of ads waiting for the history of this version of Plakaro</source>
        <translation>het is geen lijst van advertenties die wachten op opname in de geschiedenis van deze versie van Plakaro</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <source>not a web address</source>
        <translation>geen webadres</translation>
    </message>
</context>
<context>
    <name>WebDavTransfer</name>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>De beveiligde verbinding met %1 is mislukt: %2</translation>
    </message>
    <message>
        <source>The server did not accept the user name or password for %1</source>
        <translation>De server heeft de gebruikersnaam of het wachtwoord voor %1 niet geaccepteerd</translation>
    </message>
    <message>
        <source>The server at %1 stopped answering</source>
        <translation>De server op %1 reageert niet meer</translation>
    </message>
    <message>
        <source>The server answered %1 %2 for %3</source>
        <translation>De server antwoordde %1 %2 voor %3</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <translation>%1 is niet bereikbaar: %2</translation>
    </message>
</context>
</TS>
