<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AdDocument</name>
    <message>
        <source>loading…</source>
        <translation>wczytywanie…</translation>
    </message>
</context>
<context>
    <name>AdEntry</name>
    <message>
        <source>Heading</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Title Picture</source>
        <translation>Zdjęcie główne</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Second Picture</source>
        <translation>Drugie zdjęcie</translation>
    </message>
    <message>
        <source>Shipping And Payment Info</source>
        <translation>Wysyłka i płatność</translation>
    </message>
    <message>
        <source>Ruby Lane Counter</source>
        <translation>Licznik Ruby Lane</translation>
    </message>
    <message>
        <source>Whole ad</source>
        <translation>Całe ogłoszenie</translation>
    </message>
</context>
<context>
    <name>AdFile</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Nie można odczytać pliku %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is larger than 20 MB; an ad is never that large.</source>
        <translation>Plik %1 jest większy niż 20 MB; żadne ogłoszenie nie jest tak duże.</translation>
    </message>
</context>
<context>
    <name>AdFileDialog</name>
    <message>
        <source>Open an Ad</source>
        <translation>Otwórz ogłoszenie</translation>
    </message>
    <message>
        <source>Ads (*.html *.htm *.txt *.HTML *.HTM *.TXT);;All files (*)</source>
        <translation>Ogłoszenia (*.html *.htm *.txt *.HTML *.HTM *.TXT);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>AdHistory</name>
    <message>
        <source>out of memory</source>
        <translation>za mało pamięci</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>The ad history %1 cannot be opened: %2.</source>
        <translation>Nie można otworzyć historii ogłoszeń %1: %2.</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>nie można utworzyć jej folderu</translation>
    </message>
    <message>
        <source>a new file cannot be started in its place</source>
        <translation>nie można utworzyć w jej miejscu nowego pliku</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing (on Debian, the package libqt6sql6-sqlite)</source>
        <translation>brak sterownika SQLite dla Qt (w Debianie: pakiet libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>it is an SQLite database of another program, and so is %1</source>
        <translation>to baza danych SQLite innego programu, podobnie jak %1</translation>
    </message>
    <message>
        <source>The file %1 is an SQLite database of another program, not an ad history; it was left as it is, and the ad history is kept in %2.</source>
        <translation>Plik %1 jest bazą danych SQLite innego programu, a nie historią ogłoszeń; pozostawiono go bez zmian, a historia ogłoszeń jest prowadzona w %2.</translation>
    </message>
    <message>
        <source>The ad history %1 was damaged. It was moved aside to %2, and a new history was started with the ads that could still be read: %3 saved, %4 lost.</source>
        <translation>Historia ogłoszeń %1 była uszkodzona. Przeniesiono ją do %2 i założono nową historię z ogłoszeniami, które dało się jeszcze odczytać: uratowane – %3, utracone – %4.</translation>
    </message>
    <message>
        <source>it is not an SQLite database, and it cannot be moved aside to start a new one</source>
        <translation>to nie jest baza danych SQLite i nie można jej przenieść w inne miejsce, aby założyć nową</translation>
    </message>
    <message>
        <source>The file %1 was not a readable ad history. It was moved aside to %2, and a new history was started.</source>
        <translation>Plik %1 nie był czytelną historią ogłoszeń. Przeniesiono go do %2 i założono nową historię.</translation>
    </message>
    <message>
        <source>The last ad was not recorded.</source>
        <translation>Ostatnie ogłoszenie nie zostało zapisane w historii.</translation>
    </message>
    <message>
        <source>The last ad was not recorded in the ad history %1: %2.</source>
        <translation>Ostatnie ogłoszenie nie zostało zapisane w historii ogłoszeń %1: %2.</translation>
    </message>
    <message>
        <source>The ad history %1 cannot be read: %2.</source>
        <translation>Nie można odczytać historii ogłoszeń %1: %2.</translation>
    </message>
    <message>
        <source>The ad was not deleted.</source>
        <translation>Ogłoszenie nie zostało usunięte.</translation>
    </message>
    <message>
        <source>The ad was not deleted from the ad history %1: %2.</source>
        <translation>Ogłoszenie nie zostało usunięte z historii ogłoszeń %1: %2.</translation>
    </message>
    <message>
        <source>it was made by a newer version of Plakaro (format %1, this one knows up to %2) and is left as it is</source>
        <translation>została utworzona przez nowszą wersję Plakaro (format %1, ta wersja zna formaty do %2) i pozostaje bez zmian</translation>
    </message>
</context>
<context>
    <name>AdListText</name>
    <message>
        <source>(no heading)</source>
        <translation>(bez tytułu)</translation>
    </message>
</context>
<context>
    <name>AdOpener</name>
    <message>
        <source>This text is not an ad made in Plakaro&apos;s format.</source>
        <translation>Ten tekst nie jest ogłoszeniem w formacie Plakaro.</translation>
    </message>
    <message>
        <source>This ad was made with another version of Plakaro. When you finish it, it will carry this version&apos;s footer.</source>
        <translation>To ogłoszenie zostało utworzone w innej wersji Plakaro. Gdy je ukończysz, otrzyma stopkę tej wersji.</translation>
    </message>
    <message>
        <source>The heading&apos;s formatting was changed by the site: check it in the preview.</source>
        <translation>Serwis zmienił formatowanie tytułu: sprawdź je w podglądzie.</translation>
    </message>
    <message>
        <source>The first picture&apos;s address was changed by the site: check it in the preview.</source>
        <translation>Serwis zmienił adres zdjęcia głównego: sprawdź go w podglądzie.</translation>
    </message>
    <message>
        <source>The description&apos;s formatting was changed by the site: check it in the preview.</source>
        <translation>Serwis zmienił formatowanie opisu: sprawdź je w podglądzie.</translation>
    </message>
    <message>
        <source>The second picture&apos;s address was changed by the site: check it in the preview.</source>
        <translation>Serwis zmienił adres drugiego zdjęcia: sprawdź go w podglądzie.</translation>
    </message>
    <message>
        <source>The shipping text&apos;s formatting was changed by the site: check it in the preview.</source>
        <translation>Serwis zmienił formatowanie tekstu o wysyłce: sprawdź je w podglądzie.</translation>
    </message>
    <message>
        <source>A site or an editor rewrote the ad&apos;s tags; your texts came back as they were. When you finish it, the ad is written in Plakaro&apos;s own form again.</source>
        <translation>Serwis lub edytor przepisał znaczniki ogłoszenia; Twoje teksty wróciły bez zmian. Gdy ukończysz ogłoszenie, zostanie ono znów zapisane we własnej postaci Plakaro.</translation>
    </message>
</context>
<context>
    <name>AdRenderer</name>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>The preview cannot draw this ad: its elements are nested more than %L1 levels deep. The listing check still applies.</source>
        <translation>Podgląd nie może wyświetlić tego ogłoszenia: jego elementy są zagnieżdżone na ponad %L1 poziomów. Kontrola ogłoszenia nadal obowiązuje.</translation>
    </message>
    <message>
        <source>The preview cannot draw this ad: it has tables nested more than %L1 levels deep. The listing check still applies.</source>
        <translation>Podgląd nie może wyświetlić tego ogłoszenia: zawiera ono tabele zagnieżdżone na ponad %L1 poziomów. Kontrola ogłoszenia nadal obowiązuje.</translation>
    </message>
</context>
<context>
    <name>BrowserExport</name>
    <message>
        <source>No web browser could be opened for %1</source>
        <translation>Nie udało się otworzyć przeglądarki internetowej dla %1</translation>
    </message>
    <message>
        <source>The preview could not be written to %1: %2</source>
        <translation>Nie udało się zapisać podglądu w %1: %2</translation>
    </message>
</context>
<context>
    <name>ClipboardExport</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Your new ad is now in the clipboard. Go to the description item on the web page to post this item and press CTRL-V.</source>
        <translation>Twoje nowe ogłoszenie jest teraz w schowku. Na stronie, na której wystawiasz ten przedmiot, przejdź do pola opisu i naciśnij Ctrl+V.</translation>
    </message>
    <message>
        <source>There was an error creating your ad. Check your entries and try again.</source>
        <translation>Podczas tworzenia ogłoszenia wystąpił błąd. Sprawdź wpisane dane i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>black</source>
        <translation>czarny</translation>
    </message>
    <message>
        <source>white</source>
        <translation>biały</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>szary</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>srebrny</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>ciemnoczerwony</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliwkowy</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>jasnozielony</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyjan</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>morski</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>granatowy</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>pomarańczowy</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>czerwony %1, zielony %2, niebieski %3</translation>
    </message>
</context>
<context>
    <name>DefaultsKeeper</name>
    <message>
        <source>Current heading colour: %1</source>
        <translation>Bieżący kolor tytułu: %1</translation>
    </message>
    <message>
        <source>Current description colour: %1</source>
        <translation>Bieżący kolor opisu: %1</translation>
    </message>
    <message>
        <source>Current shipping colour: %1</source>
        <translation>Bieżący kolor wysyłki: %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Save changes to defaults?</source>
        <translation>Zapisać zmiany jako domyślne?</translation>
    </message>
</context>
<context>
    <name>DefaultsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nieprawidłowy typ danych dla „%1”</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nie udało się utworzyć klucza %1</translation>
    </message>
    <message>
        <source>The shipping text could not be saved to %1: %2</source>
        <translation>Nie udało się zapisać tekstu o wysyłce w %1: %2</translation>
    </message>
</context>
<context>
    <name>DictionaryLookup</name>
    <message>
        <source>No spelling dictionary found: looked for %1 (.aff and .dic) in %2</source>
        <translation>Nie znaleziono słownika ortograficznego: szukano %1 (.aff i .dic) w %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> lub </translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
</context>
<context>
    <name>DraftFolder</name>
    <message>
        <source>it is not a folder of your own</source>
        <translation>to nie jest Twój własny folder</translation>
    </message>
</context>
<context>
    <name>DraftFormat</name>
    <message>
        <source>it is not a draft (%1)</source>
        <translation>to nie jest wersja robocza (%1)</translation>
    </message>
    <message>
        <source>it is not a draft of Plakaro</source>
        <translation>to nie jest wersja robocza Plakaro</translation>
    </message>
    <message>
        <source>it is a draft of another version of Plakaro</source>
        <translation>to wersja robocza utworzona w innej wersji Plakaro</translation>
    </message>
    <message>
        <source>its field &quot;%1&quot; is missing or damaged</source>
        <translation>brakuje w niej pola „%1” lub jest ono uszkodzone</translation>
    </message>
    <message>
        <source>its page is not one of the wizard&apos;s</source>
        <translation>zapisana w niej strona nie należy do kreatora</translation>
    </message>
</context>
<context>
    <name>DraftKeeper</name>
    <message>
        <source>Unfinished ad</source>
        <translation>Nieukończone ogłoszenie</translation>
    </message>
    <message>
        <source>A draft of an unfinished ad could not be read. It was moved aside, not deleted:
%1</source>
        <translation>Nie udało się odczytać wersji roboczej nieukończonego ogłoszenia. Przeniesiono ją w inne miejsce, nie usunięto:
%1</translation>
    </message>
    <message>
        <source>Plakaro ended before this ad was finished. Restore it?</source>
        <translation>Program Plakaro zakończył działanie, zanim ukończono to ogłoszenie. Przywrócić je?</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, last changed %2</source>
        <translation>„%1”, ostatnia zmiana: %2</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
    <message>
        <source>The draft could not be set aside: %1.</source>
        <translation>Nie udało się odłożyć wersji roboczej: %1.</translation>
    </message>
    <message>
        <source>Draft not saved</source>
        <translation>Nie zapisano wersji roboczej</translation>
    </message>
    <message>
        <source>The ad being written cannot be kept safe in %1: %2.

Plakaro goes on working and the ad still finishes as usual, but what is typed now would be lost if the program ended unexpectedly.</source>
        <translation>Nie można bezpiecznie przechować pisanego ogłoszenia w %1: %2.

Plakaro działa dalej i ogłoszenie można jak zwykle ukończyć, ale to, co wpiszesz teraz, przepadnie, jeśli program niespodziewanie się zamknie.</translation>
    </message>
</context>
<context>
    <name>EntryFixer</name>
    <message>
        <source>“%1” cannot be changed while its spelling is checked.</source>
        <translation>Nie można zmienić pola „%1” w trakcie sprawdzania jego pisowni.</translation>
    </message>
    <message>
        <source>“%1” has changed since it was checked; the check follows it now.</source>
        <translation>Pole „%1” zmieniło się od czasu sprawdzenia; sprawdzanie uwzględnia teraz nową treść.</translation>
    </message>
    <message>
        <source>Only the seller&apos;s own entries can be changed.</source>
        <translation>Zmieniać można tylko pola wypełniane przez sprzedającego.</translation>
    </message>
    <message>
        <source>Only a picture&apos;s own entry takes the address of an uploaded photo.</source>
        <translation>Adres przesłanego zdjęcia można wstawić tylko do pola zdjęcia.</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Out of memory</source>
        <translation>Za mało pamięci</translation>
    </message>
</context>
<context>
    <name>FindingsPanel</name>
    <message>
        <source>Listing check</source>
        <translation>Kontrola ogłoszenia</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>%1 · %2: %3</source>
        <translation>%1 · %2: %3</translation>
    </message>
    <message>
        <source>Near “%1”</source>
        <translation>Przy „%1”</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… i jeszcze %n uwaga.</numerusform>
            <numerusform>… i jeszcze %n uwagi.</numerusform>
            <numerusform>… i jeszcze %n uwag.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryLink</name>
    <message>
        <source>The ad history</source>
        <translation>Historia ogłoszeń</translation>
    </message>
</context>
<context>
    <name>ListingCheck</name>
    <message>
        <source>Use https</source>
        <translation>Użyj https</translation>
    </message>
    <message>
        <source>“%1” could not be loaded: %2.</source>
        <translation>Nie udało się wczytać „%1”: %2.</translation>
    </message>
    <message>
        <source>“%1” is %2 pixels wide: marketplaces shrink or reject pictures wider than %3 pixels.</source>
        <translation>Zdjęcie „%1” ma %2 px szerokości: platformy sprzedażowe zmniejszają lub odrzucają zdjęcia szersze niż %3 px.</translation>
    </message>
    <message>
        <source>“%1” starts with http://: marketplaces increasingly accept only https addresses.</source>
        <translation>Adres „%1” zaczyna się od http://: platformy sprzedażowe coraz częściej przyjmują tylko adresy https.</translation>
    </message>
    <message>
        <source>“%1” is %2: buyers cannot see a picture on the seller&apos;s computer.</source>
        <translation>„%1”: %2 – kupujący nie zobaczą zdjęcia zapisanego na komputerze sprzedającego.</translation>
    </message>
    <message>
        <source>Upload this photo…</source>
        <translation>Prześlij to zdjęcie…</translation>
    </message>
    <message>
        <source>the rest of the ad changes its look.</source>
        <translation>reszta ogłoszenia zmienia wygląd.</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is opened and not closed: %2</source>
        <translation>Znacznik &lt;%1&gt; jest otwarty, ale nie zamknięty: %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is opened %2 times more than it is closed: %3</source>
        <translation>Znacznik &lt;%1&gt; jest otwierany %2 razy częściej, niż jest zamykany: %3</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes a tag that was not opened: %2</source>
        <translation>&lt;/%1&gt; zamyka znacznik, który nie był otwarty: %2</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes a tag that was not opened, %2 times: %3</source>
        <translation>&lt;/%1&gt; zamyka znacznik, który nie był otwarty (%2 razy): %3</translation>
    </message>
    <message>
        <source>“%1” is cut short in the ad: a browser reads only “%2”.</source>
        <translation>Adres „%1” jest w ogłoszeniu ucięty: przeglądarka odczyta tylko „%2”.</translation>
    </message>
    <message>
        <source>The ad is %1 characters long: the largest marketplace takes at most %2 characters in an item description.</source>
        <translation>Ogłoszenie ma %1 znaków: największa platforma sprzedażowa przyjmuje w opisie przedmiotu najwyżej %2 znaków.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Usuń %1</translation>
    </message>
    <message>
        <source>%1 is active content (scripts, plug-ins, frames, forms), which marketplaces refuse.</source>
        <translation>%1 to aktywna treść (skrypty, wtyczki, ramki, formularze), której platformy sprzedażowe nie przyjmują.</translation>
    </message>
    <message>
        <source>&lt;meta http-equiv=&quot;refresh&quot;&gt; sends the buyer to another page, which marketplaces refuse.</source>
        <translation>&lt;meta http-equiv=&quot;refresh&quot;&gt; przenosi kupującego na inną stronę, czego platformy sprzedażowe nie przyjmują.</translation>
    </message>
    <message>
        <source>&lt;base&gt; changes where every link of the page leads, which marketplaces refuse.</source>
        <translation>&lt;base&gt; zmienia cel wszystkich linków na stronie, czego platformy sprzedażowe nie przyjmują.</translation>
    </message>
    <message>
        <source>The attribute %1 runs a script, which marketplaces refuse.</source>
        <translation>Atrybut %1 uruchamia skrypt, czego platformy sprzedażowe nie przyjmują.</translation>
    </message>
    <message>
        <source>%1 gives a script address, which marketplaces refuse.</source>
        <translation>%1 podaje adres skryptu, czego platformy sprzedażowe nie przyjmują.</translation>
    </message>
    <message>
        <source>The link “%1” starts with http://: %2 takes only https links.</source>
        <translation>Link „%1” zaczyna się od http://: %2 przyjmuje tylko linki https.</translation>
    </message>
    <message>
        <source>%1 is %2 pixels wide: %3 asks for at most %4 pixels.</source>
        <translation>%1 ma %2 px szerokości: %3 dopuszcza najwyżej %4 px.</translation>
    </message>
    <message>
        <source>Write &amp;lt;</source>
        <translation>Wpisz &amp;lt;</translation>
    </message>
    <message>
        <source>A “&lt;” starts no tag: browsers show it, but some sites refuse it as invalid HTML.</source>
        <translation>„&lt;” nie rozpoczyna tu znacznika: przeglądarki go wyświetlą, ale niektóre serwisy odrzucają go jako nieprawidłowy HTML.</translation>
    </message>
    <message>
        <source>There is no mobile summary: phones show a summary of at most %1 characters, and without one %2 picks the text itself.</source>
        <translation>Brak podsumowania mobilnego: telefony pokazują podsumowanie o długości najwyżej %1 znaków, a bez niego %2 sam wybiera tekst.</translation>
    </message>
    <message>
        <source>Add a mobile summary</source>
        <translation>Dodaj podsumowanie mobilne</translation>
    </message>
    <message>
        <source>The mobile summary is %1 characters long: phones show at most %2.</source>
        <translation>Podsumowanie mobilne ma %1 znaków: telefony pokazują najwyżej %2.</translation>
    </message>
    <message>
        <source>The mobile summary holds &lt;%1&gt;: only lists and line breaks may be in it.</source>
        <translation>Podsumowanie mobilne zawiera &lt;%1&gt;: dozwolone są w nim tylko listy i podziały wierszy.</translation>
    </message>
    <message numerus="yes">
        <source>… and %Ln more like these.</source>
        <translation>
            <numerusform>… i jeszcze %Ln podobna uwaga.</numerusform>
            <numerusform>… i jeszcze %Ln podobne uwagi.</numerusform>
            <numerusform>… i jeszcze %Ln podobnych uwag.</numerusform>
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
        <translation>Inny serwis z HTML</translation>
    </message>
</context>
<context>
    <name>ListingProfileSetting</name>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Nie można zapisać %1.</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 could not be opened from %2: %3</source>
        <translation>Nie udało się otworzyć modułu „%1” z %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be opened from %2: it is not that module of this version of Plakaro</source>
        <translation>Nie udało się otworzyć modułu „%1” z %2: to nie jest ten moduł tej wersji Plakaro</translation>
    </message>
</context>
<context>
    <name>OrphanDrafts</name>
    <message>
        <source>it is too large for a draft</source>
        <translation>plik jest za duży jak na wersję roboczą</translation>
    </message>
</context>
<context>
    <name>OwnedFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is a symbolic link, and the link or its target belongs to another user</source>
        <translation>to dowiązanie symboliczne, a dowiązanie lub jego cel należy do innego użytkownika</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads nowhere</source>
        <translation>to dowiązanie symboliczne, które prowadzi donikąd</translation>
    </message>
</context>
<context>
    <name>PasswordKeeper</name>
    <message>
        <source>Password of %1 on %2:</source>
        <translation>Hasło użytkownika %1 na %2:</translation>
    </message>
</context>
<context>
    <name>PersonalWordList</name>
    <message>
        <source>Cannot read the personal word list %1: %2</source>
        <translation>Nie można odczytać osobistej listy słów %1: %2</translation>
    </message>
    <message>
        <source>Cannot save the personal word list %1: %2</source>
        <translation>Nie można zapisać osobistej listy słów %1: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>nie można utworzyć jej folderu</translation>
    </message>
</context>
<context>
    <name>PhotoPreparer</name>
    <message>
        <source>The photo %1 cannot be read: %2</source>
        <translation>Nie można odczytać zdjęcia %1: %2</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>taki plik nie istnieje</translation>
    </message>
    <message>
        <source>the file is larger than 200 MB</source>
        <translation>plik jest większy niż 200 MB</translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or WebP picture</source>
        <translation>to nie jest obraz JPEG, PNG ani WebP</translation>
    </message>
    <message>
        <source>the picture has more than 200 million pixels</source>
        <translation>obraz ma ponad 200 milionów pikseli</translation>
    </message>
    <message>
        <source>The photo cannot be prepared: %1</source>
        <translation>Nie można przygotować zdjęcia: %1</translation>
    </message>
    <message>
        <source>The photo %1 is damaged: %2</source>
        <translation>Zdjęcie %1 jest uszkodzone: %2</translation>
    </message>
    <message>
        <source>decoding it would take more than %1 MB of memory</source>
        <translation>jego zdekodowanie wymagałoby ponad %1 MB pamięci</translation>
    </message>
</context>
<context>
    <name>PhotoUploadLink</name>
    <message>
        <source>The picture upload</source>
        <translation>Przesyłanie zdjęć</translation>
    </message>
    <message>
        <source>Add a photo from this computer…</source>
        <translation>Dodaj zdjęcie z tego komputera…</translation>
    </message>
    <message>
        <source>Add a photo from this computer… (%1)</source>
        <translation>Dodaj zdjęcie z tego komputera… (%1)</translation>
    </message>
    <message>
        <source>Picture Upload…</source>
        <translation>Przesyłanie zdjęć…</translation>
    </message>
</context>
<context>
    <name>PictureFailure</name>
    <message>
        <source>not found (%1)</source>
        <translation>nie znaleziono (%1)</translation>
    </message>
    <message>
        <source>not allowed (%1)</source>
        <translation>brak dostępu (%1)</translation>
    </message>
    <message>
        <source>server error (%1)</source>
        <translation>błąd serwera (%1)</translation>
    </message>
    <message>
        <source>refused by the server (%1)</source>
        <translation>odrzucone przez serwer (%1)</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>przekroczono limit czasu</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>nie znaleziono serwera</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>brak sieci</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>połączenie odrzucone</translation>
    </message>
    <message>
        <source>connection closed by the server</source>
        <translation>serwer zamknął połączenie</translation>
    </message>
    <message>
        <source>secure connection failed</source>
        <translation>nie udało się nawiązać bezpiecznego połączenia</translation>
    </message>
    <message>
        <source>redirected from https to http, not followed</source>
        <translation>przekierowanie z https na http – nie wykonano</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>zbyt wiele przekierowań</translation>
    </message>
    <message>
        <source>network error %1</source>
        <translation>błąd sieci %1</translation>
    </message>
</context>
<context>
    <name>PictureFetcher</name>
    <message>
        <source>not shown: %1 × %2 pixels, more than the preview has room for (%3 megapixels, %4 MB for all its pictures)</source>
        <translation>nie pokazano: %1 × %2 pikseli to więcej, niż mieści podgląd (%3 megapikseli, %4 MB na wszystkie jego obrazy)</translation>
    </message>
    <message>
        <source>a picture the preview cannot show (%1)</source>
        <translation>obraz, którego podgląd nie potrafi pokazać (%1)</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>to nie jest obraz</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>większy niż %1 MB</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>większy niż %1 B</translation>
    </message>
    <message>
        <source>took longer than %1 s</source>
        <translation>trwało dłużej niż %1 s</translation>
    </message>
    <message>
        <source>took longer than %1 ms</source>
        <translation>trwało dłużej niż %1 ms</translation>
    </message>
</context>
<context>
    <name>PreviewOpener</name>
    <message>
        <source>Preview (%1)</source>
        <translation>Podgląd (%1)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>The preview</source>
        <translation>Podgląd</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>The ad</source>
        <translation>Ogłoszenie</translation>
    </message>
    <message>
        <source>View in Browser</source>
        <translation>Pokaż w przeglądarce</translation>
    </message>
    <message>
        <source>Chec&amp;k for:</source>
        <translation>&amp;Sprawdź dla:</translation>
    </message>
    <message>
        <source>Check for</source>
        <translation>Sprawdź dla</translation>
    </message>
    <message>
        <source>The preview could not be made: %1</source>
        <translation>Nie udało się utworzyć podglądu: %1</translation>
    </message>
    <message>
        <source>The choice of “%1” is not kept for the next time: %2</source>
        <translation>Wybór „%1” nie zostanie zapamiętany na następny raz: %2</translation>
    </message>
    <message>
        <source>Fetching “%1” to see that it shows the same picture…</source>
        <translation>Pobieranie „%1”, aby sprawdzić, czy pokazuje to samo zdjęcie…</translation>
    </message>
    <message>
        <source>Photos cannot be uploaded from here.</source>
        <translation>Z tego okna nie można przesyłać zdjęć.</translation>
    </message>
    <message>
        <source>The entries cannot be changed from here.</source>
        <translation>Z tego okna nie można zmieniać wpisów.</translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” could not be loaded: %2.</source>
        <translation>Adres pozostaje bez zmian: nie udało się wczytać „%1”: %2.</translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” could not be loaded to compare: %2.</source>
        <translation>Adres pozostaje bez zmian: nie udało się wczytać „%1” do porównania: %2.</translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” shows another picture.</source>
        <translation>Adres pozostaje bez zmian: „%1” pokazuje inne zdjęcie.</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Odświeżanie…</translation>
    </message>
    <message>
        <source>Behind the entries: updates when typing pauses</source>
        <translation>Nie nadąża za wpisami: odświeży się, gdy przestaniesz pisać</translation>
    </message>
</context>
<context>
    <name>PublicCheck</name>
    <message>
        <source>The public address %1 does not show the uploaded file: it sends more than %2 MB</source>
        <translation>Adres publiczny %1 nie pokazuje przesłanego pliku: zwraca ponad %2 MB</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: the server answered %2 %3</source>
        <translation>Adres publiczny %1 nie pokazuje przesłanego pliku: serwer odpowiedział %2 %3</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: it sends other bytes</source>
        <translation>Adres publiczny %1 nie pokazuje przesłanego pliku: zwraca inne dane</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: it took longer than %2 s</source>
        <translation>Adres publiczny %1 nie pokazuje przesłanego pliku: trwało to dłużej niż %2 s</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: it took longer than %2 ms</source>
        <translation>Adres publiczny %1 nie pokazuje przesłanego pliku: trwało to dłużej niż %2 ms</translation>
    </message>
    <message>
        <source>The public address redirects to %1: a redirect is followed only to an https:// address or to this computer</source>
        <translation>Adres publiczny przekierowuje do %1: przekierowanie jest wykonywane tylko do adresu https:// lub do tego komputera</translation>
    </message>
</context>
<context>
    <name>RecentAdsWindow</name>
    <message>
        <source>Recent Ads</source>
        <translation>Ostatnie ogłoszenia</translation>
    </message>
    <message>
        <source>History status</source>
        <translation>Stan historii</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Szukaj:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Words of the heading, description or shipping text</source>
        <translation>Słowa z tytułu, opisu lub tekstu o wysyłce</translation>
    </message>
    <message>
        <source>Recent ads</source>
        <translation>Ostatnie ogłoszenia</translation>
    </message>
    <message>
        <source>Open fills in the heading, the picture addresses, the description and the counter; your colours, centring and shipping text stay as they are.</source>
        <translation>„Otwórz” wstawia tytuł, adresy zdjęć, opis i licznik; Twoje kolory, wyśrodkowanie i tekst o wysyłce pozostają bez zmian.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>No ads recorded yet. Every Finish records its ad here.</source>
        <translation>Nie zapisano jeszcze żadnego ogłoszenia. Każde kliknięcie „Gotowe” zapisuje tutaj ogłoszenie.</translation>
    </message>
    <message>
        <source>No recorded ad holds these words.</source>
        <translation>Żadne zapisane ogłoszenie nie zawiera tych słów.</translation>
    </message>
    <message>
        <source>This ad is no longer in the history; another copy of Plakaro may have deleted it.</source>
        <translation>Tego ogłoszenia nie ma już w historii; być może usunęła je inna uruchomiona kopia Plakaro.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Delete %1 from the recent ads? This cannot be undone.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Usunąć %1 z ostatnich ogłoszeń? Tej operacji nie można cofnąć.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>this ad without a heading</source>
        <translation>to ogłoszenie bez tytułu</translation>
    </message>
    <message>
        <source>Delete Ad</source>
        <translation>Usuń ogłoszenie</translation>
    </message>
    <message>
        <source>Open &amp;File…</source>
        <translation>Otwórz &amp;plik…</translation>
    </message>
    <message>
        <source>Open an ad saved as an HTML or text file</source>
        <translation>Otwórz ogłoszenie zapisane jako plik HTML lub tekstowy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Open the ad on the clipboard</source>
        <translation>Otwórz ogłoszenie ze schowka</translation>
    </message>
</context>
<context>
    <name>SftpTransfer</name>
    <message>
        <source>The SFTP connection could not be set up</source>
        <translation>Nie udało się nawiązać połączenia SFTP</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <translation>Nie można połączyć się z %1: %2</translation>
    </message>
    <message>
        <source>The host key of %1 is not the one in %2: it is now %3. Someone may be listening in, or the server was set up anew; nothing was sent. If its owner confirms the new key, remove the old line from that file and try again</source>
        <translation>Klucz hosta %1 jest inny niż zapisany w %2: teraz to %3. Ktoś może podsłuchiwać połączenie albo serwer został skonfigurowany od nowa; niczego nie wysłano. Jeśli właściciel serwera potwierdzi nowy klucz, usuń starą linię z tego pliku i spróbuj ponownie</translation>
    </message>
    <message>
        <source>The server %1 is not known yet. Its host key&apos;s fingerprint is

%2

Trust it only when it is the one the server&apos;s owner gives. Trust it and remember it in %3?</source>
        <translation>Serwer %1 nie jest jeszcze znany. Odcisk jego klucza hosta to

%2

Ufaj mu tylko wtedy, gdy jest taki sam jak odcisk podany przez właściciela serwera. Zaufać mu i zapamiętać go w %3?</translation>
    </message>
    <message>
        <source>The host key could not be written to %1: %2</source>
        <translation>Nie udało się zapisać klucza hosta w %1: %2</translation>
    </message>
    <message>
        <source>The host key of %1 could not be checked: %2</source>
        <translation>Nie udało się sprawdzić klucza hosta %1: %2</translation>
    </message>
    <message>
        <source>%1 did not accept %2 with the keys of ssh-agent or ~/.ssh (a key with a passphrase must be added to ssh-agent with ssh-add)</source>
        <translation>%1 nie przyjął użytkownika %2 z kluczami z ssh-agent ani z ~/.ssh (klucz chroniony hasłem trzeba dodać do ssh-agent poleceniem ssh-add)</translation>
    </message>
    <message>
        <source>%1 offers no SFTP: %2</source>
        <translation>%1 nie oferuje SFTP: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made on %2: %3</source>
        <translation>Nie udało się utworzyć folderu %1 na %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be removed from %2: %3</source>
        <translation>Nie udało się usunąć %1 z %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be written on %2: %3</source>
        <translation>Nie udało się zapisać %1 na %2: %3</translation>
    </message>
</context>
<context>
    <name>ShippingLocations</name>
    <message>
        <source>its folder cannot be made</source>
        <translation>nie można utworzyć folderu</translation>
    </message>
</context>
<context>
    <name>SpellDialog</name>
    <message>
        <source>Spelling</source>
        <translation>Sprawdzanie pisowni</translation>
    </message>
    <message>
        <source>Not in dictionary:</source>
        <translation>Brak w słowniku:</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Zdanie</translation>
    </message>
    <message>
        <source>Not in dictionary: “%1”. Sentence: %2</source>
        <translation>Brak w słowniku: „%1”. Zdanie: %2</translation>
    </message>
    <message>
        <source>Change &amp;to:</source>
        <translation>&amp;Zamień na:</translation>
    </message>
    <message>
        <source>&amp;Suggestions:</source>
        <translation>&amp;Sugestie:</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Za&amp;mień</translation>
    </message>
    <message>
        <source>Change &amp;All</source>
        <translation>Zamień &amp;wszystkie</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignoruj</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>I&amp;gnoruj wszystkie</translation>
    </message>
    <message>
        <source>Add to &amp;Dictionary</source>
        <translation>&amp;Dodaj do słownika</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SpellDictionary</name>
    <message>
        <source>Cannot load the spelling dictionary %1: %2</source>
        <translation>Nie można wczytać słownika ortograficznego %1: %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Writes an ad for an online auction or classified-ads site.</source>
        <translation>Tworzy ogłoszenie dla internetowego serwisu aukcyjnego lub ogłoszeniowego.</translation>
    </message>
    <message>
        <source>An ad saved as an HTML or text file, to open.</source>
        <translation>Ogłoszenie do otwarcia, zapisane jako plik HTML lub tekstowy.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ikona programu</translation>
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
        <translation>Strony</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>The ads you finished before (Ctrl+H)</source>
        <translation>Twoje wcześniej ukończone ogłoszenia (Ctrl+H)</translation>
    </message>
    <message>
        <source>Recent Ads</source>
        <translation>Ostatnie ogłoszenia</translation>
    </message>
    <message>
        <source>Start help</source>
        <translation>Pomoc: Start</translation>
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
        <translation>Witaj w Plakaro

Ten program pozwala bez wysiłku tworzyć
atrakcyjne ogłoszenia. Możesz je publikować
w większości serwisów aukcyjnych, forów
i serwisów ogłoszeniowych, które dopuszczają
HTML.

Kliknij „Dalej” albo naciśnij ENTER, aby
zacząć nowe ogłoszenie.

Jeśli edytujesz wcześniejsze ogłoszenie,
po prostu przejdź do odpowiedniej strony.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Heading:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>Enter the title of your item here</source>
        <translation>Wpisz tutaj tytuł przedmiotu</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Kolor tytułu</translation>
    </message>
    <message>
        <source>Set Heading Color</source>
        <translation>Wybierz kolor tytułu</translation>
    </message>
    <message>
        <source>Current Color:</source>
        <translation>Bieżący kolor:</translation>
    </message>
    <message>
        <source>Heading help</source>
        <translation>Pomoc: Tytuł</translation>
    </message>
    <message>
        <source>Enter the heading of your ad in the box above. 

The heading appears in a larger font at the top of your ad. 

You may also select a color for your heading by pressing the Set Heading Color 
button.</source>
        <translation>Wpisz tytuł ogłoszenia w polu powyżej.

Tytuł pojawi się większą czcionką na górze ogłoszenia.

Kolor tytułu możesz też wybrać przyciskiem „Wybierz kolor tytułu”.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>Title Picture (Leave blank if none):</source>
        <translation>Zdjęcie główne (puste, jeśli brak):</translation>
    </message>
    <message>
        <source>Enter the location of the item&apos;s picture here.</source>
        <translation>Wpisz tutaj adres zdjęcia przedmiotu.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Second Picture:</source>
        <translation>Drugie zdjęcie:</translation>
    </message>
    <message>
        <source>Image help</source>
        <translation>Pomoc: Zdjęcia</translation>
    </message>
    <message>
        <source>Enter the URL of an image to display under your title.

The URL must include the full path to the file.

For example:
      http://www.yourserver.example/images/blue-vase.jpg

If you do not know how to save images to your server, contact your ISP. Most 
internet providers allow you some personal storage space and can help you get 
started.</source>
        <translation>Wpisz adres URL zdjęcia, które ma się pojawić pod tytułem.

Adres URL musi zawierać pełną ścieżkę do pliku.

Na przykład:
      http://www.twojserwer.example/zdjecia/niebieski-wazon.jpg

Jeśli nie wiesz, jak umieścić zdjęcia na swoim serwerze, zapytaj
dostawcę internetu. Większość dostawców daje trochę miejsca na
własne pliki i pomoże Ci zacząć.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Enter a full description of the item here.</source>
        <translation>Wpisz tutaj pełny opis przedmiotu.</translation>
    </message>
    <message>
        <source>Description Color</source>
        <translation>Kolor opisu</translation>
    </message>
    <message>
        <source>Set Description Color</source>
        <translation>Wybierz kolor opisu</translation>
    </message>
    <message>
        <source>Center Description</source>
        <translation>Wyśrodkuj opis</translation>
    </message>
    <message>
        <source>Description help</source>
        <translation>Pomoc: Opis</translation>
    </message>
    <message>
        <source>Enter the description of your item or service.

Enter a blank line between paragraphs so that a space will be inserted between 
them.</source>
        <translation>Opisz swój przedmiot lub usługę.

Oddzielaj akapity pustym wierszem, aby między nimi pojawił się
odstęp.</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Wysyłka</translation>
    </message>
    <message>
        <source>Shipping And Payment Info:</source>
        <translation>Wysyłka i płatność:</translation>
    </message>
    <message>
        <source>Enter the shipping and payment information here.</source>
        <translation>Wpisz tutaj informacje o wysyłce i płatności.</translation>
    </message>
    <message>
        <source>Shipping Color</source>
        <translation>Kolor wysyłki</translation>
    </message>
    <message>
        <source>Set Shipping Color</source>
        <translation>Wybierz kolor wysyłki</translation>
    </message>
    <message>
        <source>Shipping help</source>
        <translation>Pomoc: Wysyłka</translation>
    </message>
    <message>
        <source>Enter your shipping and payment policies. This information will be stored and 
added to the bottom of all your future ads.</source>
        <translation>Wpisz swoje zasady wysyłki i płatności. Zostaną zapisane i dodane
na końcu wszystkich Twoich kolejnych ogłoszeń.</translation>
    </message>
    <message>
        <source>Add a Ruby Lane Counter (It&apos;s FREE)</source>
        <translation>Dodaj licznik Ruby Lane (za darmo)</translation>
    </message>
    <message>
        <source>Counter help</source>
        <translation>Pomoc: Licznik</translation>
    </message>
    <message>
        <source>A Ruby Lane counter will tell you how many people viewed your item.</source>
        <translation>Licznik Ruby Lane pokaże Ci, ile osób obejrzało Twój przedmiot.</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Pisownia</translation>
    </message>
    <message>
        <source>Spelling help</source>
        <translation>Pomoc: Pisownia</translation>
    </message>
    <message>
        <source>Pressing Next, or hitting ENTER will start the 
spell checker. 

The text in your heading, description and 
shipping information will be checked.

To skip this feature, click on the Done tab or 
press the Finish button.</source>
        <translation>Kliknięcie „Dalej” lub naciśnięcie ENTER
uruchamia sprawdzanie pisowni.

Sprawdzony zostanie tekst tytułu, opisu
i informacji o wysyłce.

Aby pominąć ten krok, kliknij kartę „Koniec”
albo przycisk „Gotowe”.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Done help</source>
        <translation>Pomoc: Koniec</translation>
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
        <translation>Przycisk „Gotowe” umieszcza ogłoszenie
w schowku!

Aby wystawić ogłoszenie, przejdź na stronę
dodawania przedmiotu w serwisie aukcyjnym,
ogłoszeniowym lub na forum i wypełnij
wymagane pola.

W polu opisu, czyli tam, gdzie wpisujesz
treść ogłoszenia, możesz je wkleić na jeden
z dwóch sposobów:
1. Wybierz „Edycja – Wklej” w przeglądarce.
lub
2. Przytrzymaj klawisz Ctrl i naciśnij V,
potem puść oba klawisze.

Zobaczysz niezrozumiały tekst. To normalne.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowe</translation>
    </message>
    <message>
        <source>The spelling component could not be created</source>
        <translation>Nie udało się uruchomić sprawdzania pisowni</translation>
    </message>
</context>
<context>
    <name>TransferFactory</name>
    <message>
        <source>The WebDAV folder</source>
        <translation>Folder WebDAV</translation>
    </message>
    <message>
        <source>The public address</source>
        <translation>Adres publiczny</translation>
    </message>
    <message>
        <source>Unknown Server</source>
        <translation>Nieznany serwer</translation>
    </message>
</context>
<context>
    <name>UploadAddress</name>
    <message>
        <source>%1 &quot;%2&quot; is no web address</source>
        <translation>%1 „%2” nie jest adresem internetowym</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; starts with http://: only https:// keeps the photo and the password from being read on the way</source>
        <translation>%1 „%2” zaczyna się od http://: tylko https:// chroni zdjęcie i hasło przed podejrzeniem po drodze</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds a user name or password: put the user name in its own field</source>
        <translation>%1 „%2” zawiera nazwę użytkownika lub hasło: wpisz nazwę użytkownika w osobnym polu</translation>
    </message>
</context>
<context>
    <name>UploadDialogs</name>
    <message>
        <source>Add a Photo</source>
        <translation>Dodaj zdjęcie</translation>
    </message>
    <message>
        <source>Picture Upload</source>
        <translation>Przesyłanie zdjęć</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Zdjęcia (%1)</translation>
    </message>
</context>
<context>
    <name>UploadJob</name>
    <message>
        <source>Say first where photos go: choose &quot;Picture Upload…&quot; in the picture field&apos;s menu and fill in the server, the user name and the public address</source>
        <translation>Najpierw określ, dokąd mają trafiać zdjęcia: wybierz „Przesyłanie zdjęć…” z menu pola zdjęcia i podaj serwer, nazwę użytkownika oraz adres publiczny</translation>
    </message>
    <message>
        <source>Picture Upload</source>
        <translation>Przesyłanie zdjęć</translation>
    </message>
    <message>
        <source>Preparing the photo…</source>
        <translation>Przygotowywanie zdjęcia…</translation>
    </message>
    <message>
        <source>Out of memory while preparing the photo</source>
        <translation>Za mało pamięci podczas przygotowywania zdjęcia</translation>
    </message>
    <message>
        <source>Uploading the photo…</source>
        <translation>Przesyłanie zdjęcia…</translation>
    </message>
    <message>
        <source>Checking the photo at its public address…</source>
        <translation>Sprawdzanie zdjęcia pod jego adresem publicznym…</translation>
    </message>
    <message>
        <source>Waiting for the password…</source>
        <translation>Oczekiwanie na hasło…</translation>
    </message>
</context>
<context>
    <name>UploadSettings</name>
    <message>
        <source>The upload kind &quot;%1&quot; is not known: it is &quot;webdav&quot; or &quot;sftp&quot;</source>
        <translation>Nieznany rodzaj przesyłania „%1”: dozwolone są „webdav” i „sftp”</translation>
    </message>
    <message>
        <source>The upload setting %1 is longer than %2 characters: enter a shorter one in &quot;Picture Upload…&quot;</source>
        <translation>Ustawienie przesyłania %1 ma ponad %2 znaków: wpisz krótsze w „Przesyłanie zdjęć…”</translation>
    </message>
</context>
<context>
    <name>UploadSettingsDialog</name>
    <message>
        <source>Picture Upload</source>
        <translation>Przesyłanie zdjęć</translation>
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
        <translation>https://example.org/remote.php/dav/files/ja albo host:port dla SFTP</translation>
    </message>
    <message>
        <source>ads</source>
        <translation>ogloszenia</translation>
    </message>
    <message>
        <source>https://example.org/pictures/ads</source>
        <translation>https://example.org/zdjecia/ogloszenia</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testuj</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Rodzaj:</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>S&amp;erwer:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Folder:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>&amp;Public address:</source>
        <translation>Adres &amp;publiczny:</translation>
    </message>
    <message>
        <source>Fill in the server, the user name and the public address first</source>
        <translation>Najpierw podaj serwer, nazwę użytkownika i adres publiczny</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Testowanie…</translation>
    </message>
    <message>
        <source>The test file %1 could not be removed again: %2</source>
        <translation>Nie udało się usunąć pliku testowego %1: %2</translation>
    </message>
    <message>
        <source>The test worked: a file was uploaded, seen at the public address and removed again.</source>
        <translation>Test się powiódł: plik został przesłany, odnaleziony pod adresem publicznym i z powrotem usunięty.</translation>
    </message>
</context>
<context>
    <name>UploadSettingsFile</name>
    <message>
        <source>The upload settings could not be saved in %1</source>
        <translation>Nie udało się zapisać ustawień przesyłania w %1</translation>
    </message>
</context>
<context>
    <name>WaitingAdsFormat</name>
    <message>
        <source>it is not a list of ads waiting for the history of this version of Plakaro</source>
        <translation>to nie jest lista ogłoszeń czekających na zapis w historii tej wersji Plakaro</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <source>not a web address</source>
        <translation>to nie jest adres internetowy</translation>
    </message>
</context>
<context>
    <name>WebDavTransfer</name>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>Nie udało się nawiązać bezpiecznego połączenia z %1: %2</translation>
    </message>
    <message>
        <source>The server did not accept the user name or password for %1</source>
        <translation>Serwer nie przyjął nazwy użytkownika lub hasła dla %1</translation>
    </message>
    <message>
        <source>The server at %1 stopped answering</source>
        <translation>Serwer %1 przestał odpowiadać</translation>
    </message>
    <message>
        <source>The server answered %1 %2 for %3</source>
        <translation>Serwer odpowiedział %1 %2 dla %3</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <translation>Nie można połączyć się z %1: %2</translation>
    </message>
</context>
</TS>
