<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AdDocument</name>
    <message>
        <source>loading…</source>
        <translation>caricamento…</translation>
    </message>
</context>
<context>
    <name>AdEntry</name>
    <message>
        <source>Heading</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Title Picture</source>
        <translation>Foto principale</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Second Picture</source>
        <translation>Seconda foto</translation>
    </message>
    <message>
        <source>Shipping And Payment Info</source>
        <translation>Spedizione e pagamento</translation>
    </message>
    <message>
        <source>Ruby Lane Counter</source>
        <translation>Contatore Ruby Lane</translation>
    </message>
    <message>
        <source>Whole ad</source>
        <translation>Intera inserzione</translation>
    </message>
</context>
<context>
    <name>AdFile</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Impossibile leggere il file %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is larger than 20 MB; an ad is never that large.</source>
        <translation>Il file %1 supera i 20 MB; un&apos;inserzione non è mai così grande.</translation>
    </message>
</context>
<context>
    <name>AdFileDialog</name>
    <message>
        <source>Open an Ad</source>
        <translation>Apri un&apos;inserzione</translation>
    </message>
    <message>
        <source>Ads (*.html *.htm *.txt *.HTML *.HTM *.TXT);;All files (*)</source>
        <translation>Inserzioni (*.html *.htm *.txt *.HTML *.HTM *.TXT);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>AdHistory</name>
    <message>
        <source>out of memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>The ad history %1 cannot be opened: %2.</source>
        <translation>Impossibile aprire la cronologia delle inserzioni %1: %2.</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>impossibile creare la sua cartella</translation>
    </message>
    <message>
        <source>a new file cannot be started in its place</source>
        <translation>impossibile creare un nuovo file al suo posto</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing (on Debian, the package libqt6sql6-sqlite)</source>
        <translation>manca il driver SQLite di Qt (su Debian, il pacchetto libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>it is an SQLite database of another program, and so is %1</source>
        <translation>è un database SQLite di un altro programma, e lo è anche %1</translation>
    </message>
    <message>
        <source>The file %1 is an SQLite database of another program, not an ad history; it was left as it is, and the ad history is kept in %2.</source>
        <translation>Il file %1 è un database SQLite di un altro programma, non una cronologia delle inserzioni; resta com&apos;è, e la cronologia delle inserzioni è tenuta in %2.</translation>
    </message>
    <message>
        <source>The ad history %1 was damaged. It was moved aside to %2, and a new history was started with the ads that could still be read: %3 saved, %4 lost.</source>
        <translation>La cronologia delle inserzioni %1 era danneggiata. È stata spostata in %2, ed è stata iniziata una nuova cronologia con le inserzioni ancora leggibili: %3 recuperate, %4 perse.</translation>
    </message>
    <message>
        <source>it is not an SQLite database, and it cannot be moved aside to start a new one</source>
        <translation>non è un database SQLite, e non si può spostare da parte per iniziarne uno nuovo</translation>
    </message>
    <message>
        <source>The file %1 was not a readable ad history. It was moved aside to %2, and a new history was started.</source>
        <translation>Il file %1 non era una cronologia delle inserzioni leggibile. È stato spostato in %2, ed è stata iniziata una nuova cronologia.</translation>
    </message>
    <message>
        <source>The last ad was not recorded.</source>
        <translation>L&apos;ultima inserzione non è stata registrata.</translation>
    </message>
    <message>
        <source>The last ad was not recorded in the ad history %1: %2.</source>
        <translation>L&apos;ultima inserzione non è stata registrata nella cronologia delle inserzioni %1: %2.</translation>
    </message>
    <message>
        <source>The ad history %1 cannot be read: %2.</source>
        <translation>Impossibile leggere la cronologia delle inserzioni %1: %2.</translation>
    </message>
    <message>
        <source>The ad was not deleted.</source>
        <translation>L&apos;inserzione non è stata eliminata.</translation>
    </message>
    <message>
        <source>The ad was not deleted from the ad history %1: %2.</source>
        <translation>L&apos;inserzione non è stata eliminata dalla cronologia delle inserzioni %1: %2.</translation>
    </message>
    <message>
        <source>it was made by a newer version of Plakaro (format %1, this one knows up to %2) and is left as it is</source>
        <translation>è stata creata da una versione più recente di Plakaro (formato %1, questa conosce i formati fino al %2) e resta com&apos;è</translation>
    </message>
</context>
<context>
    <name>AdListText</name>
    <message>
        <source>(no heading)</source>
        <translation>(senza titolo)</translation>
    </message>
</context>
<context>
    <name>AdOpener</name>
    <message>
        <source>This text is not an ad made in Plakaro&apos;s format.</source>
        <translation>Questo testo non è un&apos;inserzione nel formato di Plakaro.</translation>
    </message>
    <message>
        <source>This ad was made with another version of Plakaro. When you finish it, it will carry this version&apos;s footer.</source>
        <translation>Questa inserzione è stata creata con un&apos;altra versione di Plakaro. Quando la completi, avrà il piè di pagina di questa versione.</translation>
    </message>
    <message>
        <source>The heading&apos;s formatting was changed by the site: check it in the preview.</source>
        <translation>Il sito ha modificato la formattazione del titolo: controllala nell&apos;anteprima.</translation>
    </message>
    <message>
        <source>The first picture&apos;s address was changed by the site: check it in the preview.</source>
        <translation>Il sito ha modificato l&apos;indirizzo della foto principale: controllalo nell&apos;anteprima.</translation>
    </message>
    <message>
        <source>The description&apos;s formatting was changed by the site: check it in the preview.</source>
        <translation>Il sito ha modificato la formattazione della descrizione: controllala nell&apos;anteprima.</translation>
    </message>
    <message>
        <source>The second picture&apos;s address was changed by the site: check it in the preview.</source>
        <translation>Il sito ha modificato l&apos;indirizzo della seconda foto: controllalo nell&apos;anteprima.</translation>
    </message>
    <message>
        <source>The shipping text&apos;s formatting was changed by the site: check it in the preview.</source>
        <translation>Il sito ha modificato la formattazione del testo della spedizione: controllala nell&apos;anteprima.</translation>
    </message>
    <message>
        <source>A site or an editor rewrote the ad&apos;s tags; your texts came back as they were. When you finish it, the ad is written in Plakaro&apos;s own form again.</source>
        <translation>Un sito o un editor ha riscritto i tag dell&apos;inserzione; i tuoi testi sono stati recuperati così com&apos;erano. Quando la completi, l&apos;inserzione verrà scritta di nuovo nella forma propria di Plakaro.</translation>
    </message>
</context>
<context>
    <name>AdRenderer</name>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>The preview cannot draw this ad: its elements are nested more than %L1 levels deep. The listing check still applies.</source>
        <translation>L&apos;anteprima non può mostrare questa inserzione: i suoi elementi sono annidati su più di %L1 livelli. Il controllo dell&apos;inserzione resta valido.</translation>
    </message>
    <message>
        <source>The preview cannot draw this ad: it has tables nested more than %L1 levels deep. The listing check still applies.</source>
        <translation>L&apos;anteprima non può mostrare questa inserzione: contiene tabelle annidate su più di %L1 livelli. Il controllo dell&apos;inserzione resta valido.</translation>
    </message>
</context>
<context>
    <name>BrowserExport</name>
    <message>
        <source>No web browser could be opened for %1</source>
        <translation>Impossibile aprire un browser web per %1</translation>
    </message>
    <message>
        <source>The preview could not be written to %1: %2</source>
        <translation>Impossibile scrivere l&apos;anteprima in %1: %2</translation>
    </message>
</context>
<context>
    <name>ClipboardExport</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Your new ad is now in the clipboard. Go to the description item on the web page to post this item and press CTRL-V.</source>
        <translation>La tua nuova inserzione ora è negli appunti. Nella pagina web in cui metti in vendita questo oggetto, vai al campo della descrizione e premi Ctrl+V.</translation>
    </message>
    <message>
        <source>There was an error creating your ad. Check your entries and try again.</source>
        <translation>Si è verificato un errore durante la creazione dell&apos;inserzione. Controlla i dati inseriti e riprova.</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argento</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rosso scuro</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde chiaro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde acqua</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>blu scuro</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rosso %1, verde %2, blu %3</translation>
    </message>
</context>
<context>
    <name>DefaultsKeeper</name>
    <message>
        <source>Current heading colour: %1</source>
        <translation>Colore attuale del titolo: %1</translation>
    </message>
    <message>
        <source>Current description colour: %1</source>
        <translation>Colore attuale del testo: %1</translation>
    </message>
    <message>
        <source>Current shipping colour: %1</source>
        <translation>Colore attuale della spedizione: %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Save changes to defaults?</source>
        <translation>Salvare le modifiche come predefinite?</translation>
    </message>
</context>
<context>
    <name>DefaultsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo di dati non valido per «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossibile creare la chiave %1</translation>
    </message>
    <message>
        <source>The shipping text could not be saved to %1: %2</source>
        <translation>Impossibile salvare il testo della spedizione in %1: %2</translation>
    </message>
</context>
<context>
    <name>DictionaryLookup</name>
    <message>
        <source>No spelling dictionary found: looked for %1 (.aff and .dic) in %2</source>
        <translation>Nessun dizionario ortografico trovato: cercato %1 (.aff e .dic) in %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
</context>
<context>
    <name>DraftFolder</name>
    <message>
        <source>it is not a folder of your own</source>
        <translation>non è una cartella di tua proprietà</translation>
    </message>
</context>
<context>
    <name>DraftFormat</name>
    <message>
        <source>it is not a draft (%1)</source>
        <translation>non è una bozza (%1)</translation>
    </message>
    <message>
        <source>it is not a draft of Plakaro</source>
        <translation>non è una bozza di Plakaro</translation>
    </message>
    <message>
        <source>it is a draft of another version of Plakaro</source>
        <translation>è una bozza di un&apos;altra versione di Plakaro</translation>
    </message>
    <message>
        <source>its field &quot;%1&quot; is missing or damaged</source>
        <translation>il suo campo «%1» manca o è danneggiato</translation>
    </message>
    <message>
        <source>its page is not one of the wizard&apos;s</source>
        <translation>la sua pagina non è una di quelle della procedura guidata</translation>
    </message>
</context>
<context>
    <name>DraftKeeper</name>
    <message>
        <source>Unfinished ad</source>
        <translation>Inserzione non completata</translation>
    </message>
    <message>
        <source>A draft of an unfinished ad could not be read. It was moved aside, not deleted:
%1</source>
        <translation>Impossibile leggere la bozza di un&apos;inserzione non completata. È stata messa da parte, non eliminata:
%1</translation>
    </message>
    <message>
        <source>Plakaro ended before this ad was finished. Restore it?</source>
        <translation>Plakaro si è chiuso prima che questa inserzione fosse completata. Ripristinarla?</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, last changed %2</source>
        <translation>«%1», ultima modifica il %2</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Scarta</translation>
    </message>
    <message>
        <source>The draft could not be set aside: %1.</source>
        <translation>Impossibile mettere da parte la bozza: %1.</translation>
    </message>
    <message>
        <source>Draft not saved</source>
        <translation>Bozza non salvata</translation>
    </message>
    <message>
        <source>The ad being written cannot be kept safe in %1: %2.

Plakaro goes on working and the ad still finishes as usual, but what is typed now would be lost if the program ended unexpectedly.</source>
        <translation>L&apos;inserzione in corso non può essere messa al sicuro in %1: %2.

Plakaro continua a funzionare e l&apos;inserzione si completa come sempre, ma ciò che scrivi ora andrebbe perso se il programma si chiudesse in modo imprevisto.</translation>
    </message>
</context>
<context>
    <name>EntryFixer</name>
    <message>
        <source>“%1” cannot be changed while its spelling is checked.</source>
        <translation>«%1» non si può modificare mentre se ne controlla l&apos;ortografia.</translation>
    </message>
    <message>
        <source>“%1” has changed since it was checked; the check follows it now.</source>
        <translation>«%1» ha subito modifiche dopo il controllo; ora il controllo segue il nuovo testo.</translation>
    </message>
    <message>
        <source>Only the seller&apos;s own entries can be changed.</source>
        <translation>Si possono modificare solo i dati inseriti dal venditore.</translation>
    </message>
    <message>
        <source>Only a picture&apos;s own entry takes the address of an uploaded photo.</source>
        <translation>Solo il campo di una foto riceve l&apos;indirizzo di una foto caricata.</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
</context>
<context>
    <name>FindingsPanel</name>
    <message>
        <source>Listing check</source>
        <translation>Controllo dell&apos;inserzione</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>%1 · %2: %3</source>
        <translation>%1 · %2: %3</translation>
    </message>
    <message>
        <source>Near “%1”</source>
        <translation>Vicino a «%1»</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… e %n altra segnalazione.</numerusform>
            <numerusform>… e altre %n segnalazioni.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryLink</name>
    <message>
        <source>The ad history</source>
        <translation>La cronologia delle inserzioni</translation>
    </message>
</context>
<context>
    <name>ListingCheck</name>
    <message>
        <source>Use https</source>
        <translation>Usa https</translation>
    </message>
    <message>
        <source>“%1” could not be loaded: %2.</source>
        <translation>Impossibile caricare «%1»: %2.</translation>
    </message>
    <message>
        <source>“%1” is %2 pixels wide: marketplaces shrink or reject pictures wider than %3 pixels.</source>
        <translation>«%1» è largo %2 pixel: le piattaforme riducono o rifiutano le immagini più larghe di %3 pixel.</translation>
    </message>
    <message>
        <source>“%1” starts with http://: marketplaces increasingly accept only https addresses.</source>
        <translation>«%1» inizia con http://: le piattaforme accettano sempre più spesso solo indirizzi https.</translation>
    </message>
    <message>
        <source>“%1” is %2: buyers cannot see a picture on the seller&apos;s computer.</source>
        <translation>«%1» %2: gli acquirenti non possono vedere un&apos;immagine che si trova sul computer del venditore.</translation>
    </message>
    <message>
        <source>Upload this photo…</source>
        <translation>Carica questa foto…</translation>
    </message>
    <message>
        <source>the rest of the ad changes its look.</source>
        <translation>il resto dell&apos;inserzione cambia aspetto.</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is opened and not closed: %2</source>
        <translation>&lt;%1&gt; viene aperto e non chiuso: %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is opened %2 times more than it is closed: %3</source>
        <translation>&lt;%1&gt; viene aperto %2 volte più di quante viene chiuso: %3</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes a tag that was not opened: %2</source>
        <translation>&lt;/%1&gt; chiude un tag che non era stato aperto: %2</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes a tag that was not opened, %2 times: %3</source>
        <translation>&lt;/%1&gt; chiude %2 volte un tag che non era stato aperto: %3</translation>
    </message>
    <message>
        <source>“%1” is cut short in the ad: a browser reads only “%2”.</source>
        <translation>«%1» risulta troncato nell&apos;inserzione: un browser legge solo «%2».</translation>
    </message>
    <message>
        <source>The ad is %1 characters long: the largest marketplace takes at most %2 characters in an item description.</source>
        <translation>L&apos;inserzione è lunga %1 caratteri: la piattaforma più grande accetta al massimo %2 caratteri nella descrizione di un oggetto.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>%1 is active content (scripts, plug-ins, frames, forms), which marketplaces refuse.</source>
        <translation>%1 è contenuto attivo (script, plug-in, frame, moduli), che le piattaforme rifiutano.</translation>
    </message>
    <message>
        <source>&lt;meta http-equiv=&quot;refresh&quot;&gt; sends the buyer to another page, which marketplaces refuse.</source>
        <translation>&lt;meta http-equiv=&quot;refresh&quot;&gt; manda l&apos;acquirente su un&apos;altra pagina, cosa che le piattaforme rifiutano.</translation>
    </message>
    <message>
        <source>&lt;base&gt; changes where every link of the page leads, which marketplaces refuse.</source>
        <translation>&lt;base&gt; cambia la destinazione di ogni link della pagina, cosa che le piattaforme rifiutano.</translation>
    </message>
    <message>
        <source>The attribute %1 runs a script, which marketplaces refuse.</source>
        <translation>L&apos;attributo %1 esegue uno script, cosa che le piattaforme rifiutano.</translation>
    </message>
    <message>
        <source>%1 gives a script address, which marketplaces refuse.</source>
        <translation>%1 indica l&apos;indirizzo di uno script, cosa che le piattaforme rifiutano.</translation>
    </message>
    <message>
        <source>The link “%1” starts with http://: %2 takes only https links.</source>
        <translation>Il link «%1» inizia con http://: %2 accetta solo link https.</translation>
    </message>
    <message>
        <source>%1 is %2 pixels wide: %3 asks for at most %4 pixels.</source>
        <translation>%1 è largo %2 pixel: %3 chiede al massimo %4 pixel.</translation>
    </message>
    <message>
        <source>Write &amp;lt;</source>
        <translation>Scrivi &amp;lt;</translation>
    </message>
    <message>
        <source>A “&lt;” starts no tag: browsers show it, but some sites refuse it as invalid HTML.</source>
        <translation>Qui un «&lt;» non apre alcun tag: i browser lo mostrano, ma alcuni siti lo rifiutano come HTML non valido.</translation>
    </message>
    <message>
        <source>There is no mobile summary: phones show a summary of at most %1 characters, and without one %2 picks the text itself.</source>
        <translation>Manca il riepilogo per dispositivi mobili: i telefoni mostrano un riepilogo di al massimo %1 caratteri, e senza di esso %2 sceglie il testo da sé.</translation>
    </message>
    <message>
        <source>Add a mobile summary</source>
        <translation>Aggiungi un riepilogo per dispositivi mobili</translation>
    </message>
    <message>
        <source>The mobile summary is %1 characters long: phones show at most %2.</source>
        <translation>Il riepilogo per dispositivi mobili è lungo %1 caratteri: i telefoni ne mostrano al massimo %2.</translation>
    </message>
    <message>
        <source>The mobile summary holds &lt;%1&gt;: only lists and line breaks may be in it.</source>
        <translation>Il riepilogo per dispositivi mobili contiene &lt;%1&gt;: vi sono ammessi solo elenchi e a capo.</translation>
    </message>
    <message numerus="yes">
        <source>… and %Ln more like these.</source>
        <translation>
            <numerusform>… e %Ln altra segnalazione simile.</numerusform>
            <numerusform>… e altre %Ln segnalazioni simili.</numerusform>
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
        <translation>Altro sito HTML</translation>
    </message>
</context>
<context>
    <name>ListingProfileSetting</name>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 could not be opened from %2: %3</source>
        <translation>%1: impossibile aprire %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be opened from %2: it is not that module of this version of Plakaro</source>
        <translation>%1: impossibile aprire %2: non è il modulo previsto di questa versione di Plakaro</translation>
    </message>
</context>
<context>
    <name>OrphanDrafts</name>
    <message>
        <source>it is too large for a draft</source>
        <translation>è troppo grande per essere una bozza</translation>
    </message>
</context>
<context>
    <name>OwnedFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is a symbolic link, and the link or its target belongs to another user</source>
        <translation>è un collegamento simbolico, e il collegamento o la sua destinazione appartiene a un altro utente</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads nowhere</source>
        <translation>è un collegamento simbolico che non porta da nessuna parte</translation>
    </message>
</context>
<context>
    <name>PasswordKeeper</name>
    <message>
        <source>Password of %1 on %2:</source>
        <translation>Password di %1 su %2:</translation>
    </message>
</context>
<context>
    <name>PersonalWordList</name>
    <message>
        <source>Cannot read the personal word list %1: %2</source>
        <translation>Impossibile leggere il dizionario personale %1: %2</translation>
    </message>
    <message>
        <source>Cannot save the personal word list %1: %2</source>
        <translation>Impossibile salvare il dizionario personale %1: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>impossibile creare la sua cartella</translation>
    </message>
</context>
<context>
    <name>PhotoPreparer</name>
    <message>
        <source>The photo %1 cannot be read: %2</source>
        <translation>Impossibile leggere la foto %1: %2</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>the file is larger than 200 MB</source>
        <translation>il file supera i 200 MB</translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or WebP picture</source>
        <translation>non è un&apos;immagine JPEG, PNG o WebP</translation>
    </message>
    <message>
        <source>the picture has more than 200 million pixels</source>
        <translation>l&apos;immagine ha più di 200 milioni di pixel</translation>
    </message>
    <message>
        <source>The photo cannot be prepared: %1</source>
        <translation>Impossibile preparare la foto: %1</translation>
    </message>
    <message>
        <source>The photo %1 is damaged: %2</source>
        <translation>La foto %1 è danneggiata: %2</translation>
    </message>
    <message>
        <source>decoding it would take more than %1 MB of memory</source>
        <translation>decodificarla richiederebbe più di %1 MB di memoria</translation>
    </message>
</context>
<context>
    <name>PhotoUploadLink</name>
    <message>
        <source>The picture upload</source>
        <translation>Il caricamento delle foto</translation>
    </message>
    <message>
        <source>Add a photo from this computer…</source>
        <translation>Aggiungi una foto da questo computer…</translation>
    </message>
    <message>
        <source>Add a photo from this computer… (%1)</source>
        <translation>Aggiungi una foto da questo computer… (%1)</translation>
    </message>
    <message>
        <source>Picture Upload…</source>
        <translation>Caricamento foto…</translation>
    </message>
</context>
<context>
    <name>PictureFailure</name>
    <message>
        <source>not found (%1)</source>
        <translation>non trovato (%1)</translation>
    </message>
    <message>
        <source>not allowed (%1)</source>
        <translation>non consentito (%1)</translation>
    </message>
    <message>
        <source>server error (%1)</source>
        <translation>errore del server (%1)</translation>
    </message>
    <message>
        <source>refused by the server (%1)</source>
        <translation>rifiutato dal server (%1)</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tempo scaduto</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>server non trovato</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>nessuna rete</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>connessione rifiutata</translation>
    </message>
    <message>
        <source>connection closed by the server</source>
        <translation>connessione chiusa dal server</translation>
    </message>
    <message>
        <source>secure connection failed</source>
        <translation>connessione sicura non riuscita</translation>
    </message>
    <message>
        <source>redirected from https to http, not followed</source>
        <translation>reindirizzato da https a http, non seguito</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>troppi reindirizzamenti</translation>
    </message>
    <message>
        <source>network error %1</source>
        <translation>errore di rete %1</translation>
    </message>
</context>
<context>
    <name>PictureFetcher</name>
    <message>
        <source>not shown: %1 × %2 pixels, more than the preview has room for (%3 megapixels, %4 MB for all its pictures)</source>
        <translation>non mostrata: %1 × %2 pixel, più di quanto l&apos;anteprima possa contenere (%3 megapixel, %4 MB per tutte le sue immagini)</translation>
    </message>
    <message>
        <source>a picture the preview cannot show (%1)</source>
        <translation>un&apos;immagine che l&apos;anteprima non può mostrare (%1)</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>non è un&apos;immagine</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>più di %1 MB</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>più di %1 byte</translation>
    </message>
    <message>
        <source>took longer than %1 s</source>
        <translation>ha richiesto più di %1 s</translation>
    </message>
    <message>
        <source>took longer than %1 ms</source>
        <translation>ha richiesto più di %1 ms</translation>
    </message>
</context>
<context>
    <name>PreviewOpener</name>
    <message>
        <source>Preview (%1)</source>
        <translation>Anteprima (%1)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>The preview</source>
        <translation>L&apos;anteprima</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>The ad</source>
        <translation>L&apos;inserzione</translation>
    </message>
    <message>
        <source>View in Browser</source>
        <translation>Apri nel browser</translation>
    </message>
    <message>
        <source>Chec&amp;k for:</source>
        <translation>&amp;Verifica per:</translation>
    </message>
    <message>
        <source>Check for</source>
        <translation>Verifica per</translation>
    </message>
    <message>
        <source>The preview could not be made: %1</source>
        <translation>Impossibile creare l&apos;anteprima: %1</translation>
    </message>
    <message>
        <source>The choice of “%1” is not kept for the next time: %2</source>
        <translation>La scelta di «%1» non viene ricordata per la prossima volta: %2</translation>
    </message>
    <message>
        <source>Fetching “%1” to see that it shows the same picture…</source>
        <translation>Scaricamento di «%1» per verificare che mostri la stessa immagine…</translation>
    </message>
    <message>
        <source>Photos cannot be uploaded from here.</source>
        <translation>Da qui non si possono caricare foto.</translation>
    </message>
    <message>
        <source>The entries cannot be changed from here.</source>
        <translation>Da qui non si possono modificare i dati inseriti.</translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” could not be loaded: %2.</source>
        <translation>L&apos;indirizzo resta com&apos;è: impossibile caricare «%1»: %2.</translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” could not be loaded to compare: %2.</source>
        <translation>L&apos;indirizzo resta com&apos;è: impossibile caricare «%1» per il confronto: %2.</translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” shows another picture.</source>
        <translation>L&apos;indirizzo resta com&apos;è: «%1» mostra un&apos;altra immagine.</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Aggiornamento…</translation>
    </message>
    <message>
        <source>Behind the entries: updates when typing pauses</source>
        <translation>In ritardo rispetto ai dati inseriti: si aggiorna quando smetti di scrivere</translation>
    </message>
</context>
<context>
    <name>PublicCheck</name>
    <message>
        <source>The public address %1 does not show the uploaded file: it sends more than %2 MB</source>
        <translation>L&apos;indirizzo pubblico %1 non mostra il file caricato: invia più di %2 MB</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: the server answered %2 %3</source>
        <translation>L&apos;indirizzo pubblico %1 non mostra il file caricato: il server ha risposto %2 %3</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: it sends other bytes</source>
        <translation>L&apos;indirizzo pubblico %1 non mostra il file caricato: invia altri dati</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: it took longer than %2 s</source>
        <translation>L&apos;indirizzo pubblico %1 non mostra il file caricato: ha impiegato più di %2 s</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: it took longer than %2 ms</source>
        <translation>L&apos;indirizzo pubblico %1 non mostra il file caricato: ha impiegato più di %2 ms</translation>
    </message>
    <message>
        <source>The public address redirects to %1: a redirect is followed only to an https:// address or to this computer</source>
        <translation>L&apos;indirizzo pubblico reindirizza a %1: un reindirizzamento viene seguito solo verso un indirizzo https:// o verso questo computer</translation>
    </message>
</context>
<context>
    <name>RecentAdsWindow</name>
    <message>
        <source>Recent Ads</source>
        <translation>Inserzioni recenti</translation>
    </message>
    <message>
        <source>History status</source>
        <translation>Stato della cronologia</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Cerca:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Words of the heading, description or shipping text</source>
        <translation>Parole del titolo, della descrizione o del testo della spedizione</translation>
    </message>
    <message>
        <source>Recent ads</source>
        <translation>Inserzioni recenti</translation>
    </message>
    <message>
        <source>Open fills in the heading, the picture addresses, the description and the counter; your colours, centring and shipping text stay as they are.</source>
        <translation>Apri inserisce il titolo, gli indirizzi delle foto, la descrizione e il contatore; i tuoi colori, la centratura e il testo della spedizione restano come sono.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opia</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No ads recorded yet. Every Finish records its ad here.</source>
        <translation>Ancora nessuna inserzione registrata. Ogni volta che premi «Termina», l&apos;inserzione viene registrata qui.</translation>
    </message>
    <message>
        <source>No recorded ad holds these words.</source>
        <translation>Nessuna inserzione registrata contiene queste parole.</translation>
    </message>
    <message>
        <source>This ad is no longer in the history; another copy of Plakaro may have deleted it.</source>
        <translation>Questa inserzione non è più nella cronologia; forse l&apos;ha eliminata un&apos;altra copia di Plakaro.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Delete %1 from the recent ads? This cannot be undone.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eliminare %1 dalle inserzioni recenti? Non si può annullare.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>this ad without a heading</source>
        <translation>questa inserzione senza titolo</translation>
    </message>
    <message>
        <source>Delete Ad</source>
        <translation>Elimina inserzione</translation>
    </message>
    <message>
        <source>Open &amp;File…</source>
        <translation>Apri &amp;file…</translation>
    </message>
    <message>
        <source>Open an ad saved as an HTML or text file</source>
        <translation>Apri un&apos;inserzione salvata come file HTML o di testo</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Open the ad on the clipboard</source>
        <translation>Apri l&apos;inserzione negli appunti</translation>
    </message>
</context>
<context>
    <name>SftpTransfer</name>
    <message>
        <source>The SFTP connection could not be set up</source>
        <translation>Impossibile stabilire la connessione SFTP</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <translation>Impossibile raggiungere %1: %2</translation>
    </message>
    <message>
        <source>The host key of %1 is not the one in %2: it is now %3. Someone may be listening in, or the server was set up anew; nothing was sent. If its owner confirms the new key, remove the old line from that file and try again</source>
        <translation>La chiave host di %1 non è quella in %2: ora è %3. Qualcuno potrebbe essere in ascolto, oppure il server è stato reinstallato; non è stato inviato nulla. Se il gestore del server conferma la nuova chiave, rimuovi la vecchia riga da quel file e riprova</translation>
    </message>
    <message>
        <source>The server %1 is not known yet. Its host key&apos;s fingerprint is

%2

Trust it only when it is the one the server&apos;s owner gives. Trust it and remember it in %3?</source>
        <translation>Il server %1 non è ancora conosciuto. L&apos;impronta della sua chiave host è

%2

Fidati solo se è quella indicata dal gestore del server. Fidarsi e memorizzarla in %3?</translation>
    </message>
    <message>
        <source>The host key could not be written to %1: %2</source>
        <translation>Impossibile scrivere la chiave host in %1: %2</translation>
    </message>
    <message>
        <source>The host key of %1 could not be checked: %2</source>
        <translation>Impossibile verificare la chiave host di %1: %2</translation>
    </message>
    <message>
        <source>%1 did not accept %2 with the keys of ssh-agent or ~/.ssh (a key with a passphrase must be added to ssh-agent with ssh-add)</source>
        <translation>%1 non ha accettato %2 con le chiavi di ssh-agent o di ~/.ssh (una chiave con passphrase va aggiunta a ssh-agent con ssh-add)</translation>
    </message>
    <message>
        <source>%1 offers no SFTP: %2</source>
        <translation>%1 non offre SFTP: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made on %2: %3</source>
        <translation>Impossibile creare la cartella %1 su %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be removed from %2: %3</source>
        <translation>Impossibile rimuovere %1 da %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be written on %2: %3</source>
        <translation>Impossibile scrivere %1 su %2: %3</translation>
    </message>
</context>
<context>
    <name>ShippingLocations</name>
    <message>
        <source>its folder cannot be made</source>
        <translation>impossibile creare la sua cartella</translation>
    </message>
</context>
<context>
    <name>SpellDialog</name>
    <message>
        <source>Spelling</source>
        <translation>Ortografia</translation>
    </message>
    <message>
        <source>Not in dictionary:</source>
        <translation>Non nel dizionario:</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>Not in dictionary: “%1”. Sentence: %2</source>
        <translation>Non nel dizionario: «%1». Frase: %2</translation>
    </message>
    <message>
        <source>Change &amp;to:</source>
        <translation>Sostituisci &amp;con:</translation>
    </message>
    <message>
        <source>&amp;Suggestions:</source>
        <translation>&amp;Suggerimenti:</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Sos&amp;tituisci</translation>
    </message>
    <message>
        <source>Change &amp;All</source>
        <translation>Sostituisci t&amp;utto</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignora</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>I&amp;gnora tutto</translation>
    </message>
    <message>
        <source>Add to &amp;Dictionary</source>
        <translation>Aggiungi al &amp;dizionario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SpellDictionary</name>
    <message>
        <source>Cannot load the spelling dictionary %1: %2</source>
        <translation>Impossibile caricare il dizionario ortografico %1: %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Writes an ad for an online auction or classified-ads site.</source>
        <translation>Crea un&apos;inserzione per un sito di aste online o di annunci.</translation>
    </message>
    <message>
        <source>An ad saved as an HTML or text file, to open.</source>
        <translation>Un&apos;inserzione salvata come file HTML o di testo, da aprire.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni su Plakaro</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icona del programma</translation>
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
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>The ads you finished before (Ctrl+H)</source>
        <translation>Le inserzioni che hai già completato (Ctrl+H)</translation>
    </message>
    <message>
        <source>Recent Ads</source>
        <translation>Inserzioni recenti</translation>
    </message>
    <message>
        <source>Start help</source>
        <translation>Aiuto per l&apos;inizio</translation>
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
        <translation>Benvenuto in Plakaro

Con questo programma crei inserzioni
accattivanti con il minimo sforzo. Puoi
pubblicarle sulla maggior parte dei siti di
aste, forum e annunci che ammettono
l&apos;HTML.

Fai clic su «Avanti» o premi Invio per iniziare
una nuova inserzione.

Per modificare un&apos;inserzione precedente, vai
direttamente alla pagina da modificare.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Heading:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Enter the title of your item here</source>
        <translation>Inserisci qui il titolo dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Colore del titolo</translation>
    </message>
    <message>
        <source>Set Heading Color</source>
        <translation>Colore del titolo</translation>
    </message>
    <message>
        <source>Current Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Heading help</source>
        <translation>Aiuto per il titolo</translation>
    </message>
    <message>
        <source>Enter the heading of your ad in the box above. 

The heading appears in a larger font at the top of your ad. 

You may also select a color for your heading by pressing the Set Heading Color 
button.</source>
        <translation>Inserisci il titolo della tua inserzione nella casella qui sopra.

Il titolo compare con caratteri più grandi in cima all&apos;inserzione.

Con il pulsante «Colore del titolo» puoi anche scegliere un colore per
il titolo.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Title Picture (Leave blank if none):</source>
        <translation>Foto principale (vuoto se non c&apos;è):</translation>
    </message>
    <message>
        <source>Enter the location of the item&apos;s picture here.</source>
        <translation>Inserisci qui l&apos;indirizzo della foto dell&apos;oggetto.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Second Picture:</source>
        <translation>Seconda foto:</translation>
    </message>
    <message>
        <source>Image help</source>
        <translation>Aiuto per le foto</translation>
    </message>
    <message>
        <source>Enter the URL of an image to display under your title.

The URL must include the full path to the file.

For example:
      http://www.yourserver.example/images/blue-vase.jpg

If you do not know how to save images to your server, contact your ISP. Most 
internet providers allow you some personal storage space and can help you get 
started.</source>
        <translation>Inserisci l&apos;URL di un&apos;immagine da mostrare sotto il titolo.

L&apos;URL deve contenere il percorso completo del file.

Per esempio:
      http://www.yourserver.example/images/blue-vase.jpg

Se non sai come salvare le immagini sul tuo server, rivolgiti al tuo
provider. La maggior parte dei provider offre un po&apos; di spazio personale
e può aiutarti a iniziare.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Enter a full description of the item here.</source>
        <translation>Descrivi qui l&apos;oggetto in modo completo.</translation>
    </message>
    <message>
        <source>Description Color</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Set Description Color</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Center Description</source>
        <translation>Centra il testo</translation>
    </message>
    <message>
        <source>Description help</source>
        <translation>Aiuto per la descrizione</translation>
    </message>
    <message>
        <source>Enter the description of your item or service.

Enter a blank line between paragraphs so that a space will be inserted between 
them.</source>
        <translation>Descrivi il tuo oggetto o servizio.

Lascia una riga vuota tra i paragrafi, così tra di essi verrà inserito uno
spazio.</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Spedizione</translation>
    </message>
    <message>
        <source>Shipping And Payment Info:</source>
        <translation>Spedizione e pagamento:</translation>
    </message>
    <message>
        <source>Enter the shipping and payment information here.</source>
        <translation>Inserisci qui le informazioni su spedizione e pagamento.</translation>
    </message>
    <message>
        <source>Shipping Color</source>
        <translation>Colore della spedizione</translation>
    </message>
    <message>
        <source>Set Shipping Color</source>
        <translation>Colore spedizione</translation>
    </message>
    <message>
        <source>Shipping help</source>
        <translation>Aiuto per la spedizione</translation>
    </message>
    <message>
        <source>Enter your shipping and payment policies. This information will be stored and 
added to the bottom of all your future ads.</source>
        <translation>Inserisci le tue condizioni di spedizione e pagamento. Verranno salvate e
aggiunte in fondo a tutte le tue prossime inserzioni.</translation>
    </message>
    <message>
        <source>Add a Ruby Lane Counter (It&apos;s FREE)</source>
        <translation>Contatore Ruby Lane (gratis)</translation>
    </message>
    <message>
        <source>Counter help</source>
        <translation>Aiuto per il contatore</translation>
    </message>
    <message>
        <source>A Ruby Lane counter will tell you how many people viewed your item.</source>
        <translation>Un contatore Ruby Lane ti dice quante persone hanno visto l&apos;oggetto.</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografia</translation>
    </message>
    <message>
        <source>Spelling help</source>
        <translation>Aiuto per l&apos;ortografia</translation>
    </message>
    <message>
        <source>Pressing Next, or hitting ENTER will start the 
spell checker. 

The text in your heading, description and 
shipping information will be checked.

To skip this feature, click on the Done tab or 
press the Finish button.</source>
        <translation>Con «Avanti» o con il tasto Invio si avvia il
controllo ortografico.

Verrà controllato il testo del titolo, della
descrizione e delle informazioni di spedizione.

Per saltare questo passaggio, fai clic sulla
scheda «Fine» o sul pulsante «Termina».</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Done help</source>
        <translation>Aiuto per terminare</translation>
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
        <translation>Premi «Termina» per copiare l&apos;inserzione negli
appunti!

Per pubblicarla, apri la pagina per mettere in
vendita un nuovo oggetto sul sito d&apos;aste, di
annunci o sul forum. Compila i campi
obbligatori.

Nel campo della descrizione, dove scrivi il
testo dell&apos;inserzione, puoi incollarla in uno
di questi due modi:
1. «Modifica – Incolla» nel menu del browser.
oppure
2. Tieni premuto il tasto Ctrl e premi V, poi
rilascia entrambi.

Vedrai un testo incomprensibile. È normale.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>The spelling component could not be created</source>
        <translation>Impossibile creare il correttore ortografico</translation>
    </message>
</context>
<context>
    <name>TransferFactory</name>
    <message>
        <source>The WebDAV folder</source>
        <translation>La cartella WebDAV</translation>
    </message>
    <message>
        <source>The public address</source>
        <translation>L&apos;indirizzo pubblico</translation>
    </message>
    <message>
        <source>Unknown Server</source>
        <translation>Server sconosciuto</translation>
    </message>
</context>
<context>
    <name>UploadAddress</name>
    <message>
        <source>%1 &quot;%2&quot; is no web address</source>
        <translation>%1 «%2» non è un indirizzo web</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; starts with http://: only https:// keeps the photo and the password from being read on the way</source>
        <translation>%1 «%2» inizia con http://: solo https:// impedisce che la foto e la password vengano lette lungo il percorso</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds a user name or password: put the user name in its own field</source>
        <translation>%1 «%2» contiene un nome utente o una password: inserisci il nome utente nel suo campo</translation>
    </message>
</context>
<context>
    <name>UploadDialogs</name>
    <message>
        <source>Add a Photo</source>
        <translation>Aggiungi una foto</translation>
    </message>
    <message>
        <source>Picture Upload</source>
        <translation>Caricamento foto</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Foto (%1)</translation>
    </message>
</context>
<context>
    <name>UploadJob</name>
    <message>
        <source>Say first where photos go: choose &quot;Picture Upload…&quot; in the picture field&apos;s menu and fill in the server, the user name and the public address</source>
        <translation>Indica prima dove vanno le foto: scegli «Caricamento foto…» nel menu del campo della foto e inserisci il server, il nome utente e l&apos;indirizzo pubblico</translation>
    </message>
    <message>
        <source>Picture Upload</source>
        <translation>Caricamento foto</translation>
    </message>
    <message>
        <source>Preparing the photo…</source>
        <translation>Preparazione della foto…</translation>
    </message>
    <message>
        <source>Out of memory while preparing the photo</source>
        <translation>Memoria insufficiente durante la preparazione della foto</translation>
    </message>
    <message>
        <source>Uploading the photo…</source>
        <translation>Caricamento della foto…</translation>
    </message>
    <message>
        <source>Checking the photo at its public address…</source>
        <translation>Verifica della foto al suo indirizzo pubblico…</translation>
    </message>
    <message>
        <source>Waiting for the password…</source>
        <translation>In attesa della password…</translation>
    </message>
</context>
<context>
    <name>UploadSettings</name>
    <message>
        <source>The upload kind &quot;%1&quot; is not known: it is &quot;webdav&quot; or &quot;sftp&quot;</source>
        <translation>Il tipo di caricamento «%1» non è noto: deve essere «webdav» o «sftp»</translation>
    </message>
    <message>
        <source>The upload setting %1 is longer than %2 characters: enter a shorter one in &quot;Picture Upload…&quot;</source>
        <translation>L&apos;impostazione di caricamento %1 supera i %2 caratteri: inseriscine una più corta in «Caricamento foto…»</translation>
    </message>
</context>
<context>
    <name>UploadSettingsDialog</name>
    <message>
        <source>Picture Upload</source>
        <translation>Caricamento foto</translation>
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
        <translation>https://example.org/remote.php/dav/files/io, oppure host:porta per SFTP</translation>
    </message>
    <message>
        <source>ads</source>
        <translation>inserzioni</translation>
    </message>
    <message>
        <source>https://example.org/pictures/ads</source>
        <translation>https://example.org/foto/inserzioni</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Prova</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Cartella:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nome utente:</translation>
    </message>
    <message>
        <source>&amp;Public address:</source>
        <translation>Indirizzo p&amp;ubblico:</translation>
    </message>
    <message>
        <source>Fill in the server, the user name and the public address first</source>
        <translation>Inserisci prima il server, il nome utente e l&apos;indirizzo pubblico</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Prova in corso…</translation>
    </message>
    <message>
        <source>The test file %1 could not be removed again: %2</source>
        <translation>Impossibile rimuovere di nuovo il file di prova %1: %2</translation>
    </message>
    <message>
        <source>The test worked: a file was uploaded, seen at the public address and removed again.</source>
        <translation>La prova è riuscita: un file è stato caricato, trovato all&apos;indirizzo pubblico e poi rimosso.</translation>
    </message>
</context>
<context>
    <name>UploadSettingsFile</name>
    <message>
        <source>The upload settings could not be saved in %1</source>
        <translation>Impossibile salvare le impostazioni di caricamento in %1</translation>
    </message>
</context>
<context>
    <name>WaitingAdsFormat</name>
    <message>
        <source>it is not a list of ads waiting for the history of this version of Plakaro</source>
        <translation>non è un elenco di inserzioni in attesa di entrare nella cronologia di questa versione di Plakaro</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <source>not a web address</source>
        <translation>non è un indirizzo web</translation>
    </message>
</context>
<context>
    <name>WebDavTransfer</name>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>La connessione sicura a %1 non è riuscita: %2</translation>
    </message>
    <message>
        <source>The server did not accept the user name or password for %1</source>
        <translation>Il server non ha accettato il nome utente o la password per %1</translation>
    </message>
    <message>
        <source>The server at %1 stopped answering</source>
        <translation>Il server %1 ha smesso di rispondere</translation>
    </message>
    <message>
        <source>The server answered %1 %2 for %3</source>
        <translation>Il server ha risposto %1 %2 per %3</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <translation>Impossibile raggiungere %1: %2</translation>
    </message>
</context>
</TS>
