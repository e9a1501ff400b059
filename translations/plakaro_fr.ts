<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AdDocument</name>
    <message>
        <source>loading…</source>
        <translation>chargement…</translation>
    </message>
</context>
<context>
    <name>AdEntry</name>
    <message>
        <source>Heading</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Title Picture</source>
        <translation>Photo principale</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriptif</translation>
    </message>
    <message>
        <source>Second Picture</source>
        <translation>Autre photo</translation>
    </message>
    <message>
        <source>Shipping And Payment Info</source>
        <translation>Livraison et paiement</translation>
    </message>
    <message>
        <source>Ruby Lane Counter</source>
        <translation>Compteur Ruby Lane</translation>
    </message>
    <message>
        <source>Whole ad</source>
        <translation>Annonce entière</translation>
    </message>
</context>
<context>
    <name>AdFile</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file %1 is larger than 20 MB; an ad is never that large.</source>
        <translation>Le fichier %1 dépasse 20 Mo&#xa0;; une annonce n&apos;est jamais aussi grande.</translation>
    </message>
</context>
<context>
    <name>AdFileDialog</name>
    <message>
        <source>Open an Ad</source>
        <translation>Ouvrir une annonce</translation>
    </message>
    <message>
        <source>Ads (*.html *.htm *.txt *.HTML *.HTM *.TXT);;All files (*)</source>
        <translation>Annonces (*.html *.htm *.txt *.HTML *.HTM *.TXT);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>AdHistory</name>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>The ad history %1 cannot be opened: %2.</source>
        <translation>L&apos;historique des annonces %1 ne peut pas être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>a new file cannot be started in its place</source>
        <translation>un nouveau fichier ne peut pas être créé à sa place</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing (on Debian, the package libqt6sql6-sqlite)</source>
        <translation>le pilote SQLite de Qt est absent (sous Debian, le paquet libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>it is an SQLite database of another program, and so is %1</source>
        <translation>c&apos;est une base de données SQLite d&apos;un autre programme, tout comme %1</translation>
    </message>
    <message>
        <source>The file %1 is an SQLite database of another program, not an ad history; it was left as it is, and the ad history is kept in %2.</source>
        <translation>Le fichier %1 est une base de données SQLite d&apos;un autre programme, pas un historique des annonces&#xa0;; il reste tel quel, et l&apos;historique des annonces est tenu dans %2.</translation>
    </message>
    <message>
        <source>The ad history %1 was damaged. It was moved aside to %2, and a new history was started with the ads that could still be read: %3 saved, %4 lost.</source>
        <translation>L&apos;historique des annonces %1 était endommagé. Il a été mis de côté sous %2, et un nouvel historique a été commencé avec les annonces encore lisibles&#xa0;: %3 récupérées, %4 perdues.</translation>
    </message>
    <message>
        <source>it is not an SQLite database, and it cannot be moved aside to start a new one</source>
        <translation>ce n&apos;est pas une base de données SQLite, et il ne peut pas être mis de côté pour en commencer une nouvelle</translation>
    </message>
    <message>
        <source>The file %1 was not a readable ad history. It was moved aside to %2, and a new history was started.</source>
        <translation>Le fichier %1 n&apos;était pas un historique des annonces lisible. Il a été mis de côté sous %2, et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>The last ad was not recorded.</source>
        <translation>La dernière annonce n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The last ad was not recorded in the ad history %1: %2.</source>
        <translation>La dernière annonce n&apos;a pas été enregistrée dans l&apos;historique des annonces %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The ad history %1 cannot be read: %2.</source>
        <translation>L&apos;historique des annonces %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The ad was not deleted.</source>
        <translation>L&apos;annonce n&apos;a pas été supprimée.</translation>
    </message>
    <message>
        <source>The ad was not deleted from the ad history %1: %2.</source>
        <translation>L&apos;annonce n&apos;a pas été supprimée de l&apos;historique des annonces %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it was made by a newer version of Plakaro (format %1, this one knows up to %2) and is left as it is</source>
        <translation>il a été créé par une version plus récente de Plakaro (format %1, celle-ci connaît les formats jusqu&apos;à %2) et reste tel quel</translation>
    </message>
</context>
<context>
    <name>AdListText</name>
    <message>
        <source>(no heading)</source>
        <translation>(sans titre)</translation>
    </message>
</context>
<context>
    <name>AdOpener</name>
    <message>
        <source>This text is not an ad made in Plakaro&apos;s format.</source>
        <translation>Ce texte n&apos;est pas une annonce au format de Plakaro.</translation>
    </message>
    <message>
        <source>This ad was made with another version of Plakaro. When you finish it, it will carry this version&apos;s footer.</source>
        <translation>Cette annonce a été créée avec une autre version de Plakaro. Une fois terminée, elle portera le pied de page de cette version.</translation>
    </message>
    <message>
        <source>The heading&apos;s formatting was changed by the site: check it in the preview.</source>
        <translation>Le site a modifié la mise en forme du titre&#xa0;: vérifiez-la dans l&apos;aperçu.</translation>
    </message>
    <message>
        <source>The first picture&apos;s address was changed by the site: check it in the preview.</source>
        <translation>Le site a modifié l&apos;adresse de la photo principale&#xa0;: vérifiez-la dans l&apos;aperçu.</translation>
    </message>
    <message>
        <source>The description&apos;s formatting was changed by the site: check it in the preview.</source>
        <translation>Le site a modifié la mise en forme du descriptif&#xa0;: vérifiez-la dans l&apos;aperçu.</translation>
    </message>
    <message>
        <source>The second picture&apos;s address was changed by the site: check it in the preview.</source>
        <translation>Le site a modifié l&apos;adresse de l&apos;autre photo&#xa0;: vérifiez-la dans l&apos;aperçu.</translation>
    </message>
    <message>
        <source>The shipping text&apos;s formatting was changed by the site: check it in the preview.</source>
        <translation>Le site a modifié la mise en forme du texte de livraison&#xa0;: vérifiez-la dans l&apos;aperçu.</translation>
    </message>
    <message>
        <source>A site or an editor rewrote the ad&apos;s tags; your texts came back as they were. When you finish it, the ad is written in Plakaro&apos;s own form again.</source>
        <translation>Un site ou un éditeur a réécrit les balises de l&apos;annonce&#xa0;; vos textes ont été retrouvés tels quels. Une fois terminée, l&apos;annonce sera de nouveau écrite dans la forme propre à Plakaro.</translation>
    </message>
</context>
<context>
    <name>AdRenderer</name>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>The preview cannot draw this ad: its elements are nested more than %L1 levels deep. The listing check still applies.</source>
        <translation>L&apos;aperçu ne peut pas afficher cette annonce&#xa0;: ses éléments sont imbriqués sur plus de %L1 niveaux. La vérification de l&apos;annonce reste valable.</translation>
    </message>
    <message>
        <source>The preview cannot draw this ad: it has tables nested more than %L1 levels deep. The listing check still applies.</source>
        <translation>L&apos;aperçu ne peut pas afficher cette annonce&#xa0;: elle contient des tableaux imbriqués sur plus de %L1 niveaux. La vérification de l&apos;annonce reste valable.</translation>
    </message>
</context>
<context>
    <name>BrowserExport</name>
    <message>
        <source>No web browser could be opened for %1</source>
        <translation>Aucun navigateur web n&apos;a pu être ouvert pour %1</translation>
    </message>
    <message>
        <source>The preview could not be written to %1: %2</source>
        <translation>L&apos;aperçu n&apos;a pas pu être écrit dans %1&#xa0;: %2</translation>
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
        <translation>Votre nouvelle annonce est maintenant dans le presse-papiers. Sur la page web de mise en vente de cet objet, allez dans le champ de description et appuyez sur Ctrl+V.</translation>
    </message>
    <message>
        <source>There was an error creating your ad. Check your entries and try again.</source>
        <translation>Une erreur s&apos;est produite lors de la création de votre annonce. Vérifiez vos saisies et réessayez.</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rouge %1, vert %2, bleu %3</translation>
    </message>
</context>
<context>
    <name>DefaultsKeeper</name>
    <message>
        <source>Current heading colour: %1</source>
        <translation>Couleur actuelle du titre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Current description colour: %1</source>
        <translation>Couleur actuelle du texte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Current shipping colour: %1</source>
        <translation>Couleur actuelle de la livraison&#xa0;: %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Save changes to defaults?</source>
        <translation>Enregistrer les modifications comme valeurs par défaut&#xa0;?</translation>
    </message>
</context>
<context>
    <name>DefaultsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valable pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>La clé %1 ne peut pas être créée</translation>
    </message>
    <message>
        <source>The shipping text could not be saved to %1: %2</source>
        <translation>Le texte de livraison n&apos;a pas pu être enregistré dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>DictionaryLookup</name>
    <message>
        <source>No spelling dictionary found: looked for %1 (.aff and .dic) in %2</source>
        <translation>Aucun dictionnaire orthographique trouvé&#xa0;: recherche de %1 (.aff et .dic) dans %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
</context>
<context>
    <name>DraftFolder</name>
    <message>
        <source>it is not a folder of your own</source>
        <translation>ce n&apos;est pas un dossier qui vous appartient</translation>
    </message>
</context>
<context>
    <name>DraftFormat</name>
    <message>
        <source>it is not a draft (%1)</source>
        <translation>ce n&apos;est pas un brouillon (%1)</translation>
    </message>
    <message>
        <source>it is not a draft of Plakaro</source>
        <translation>ce n&apos;est pas un brouillon de Plakaro</translation>
    </message>
    <message>
        <source>it is a draft of another version of Plakaro</source>
        <translation>c&apos;est un brouillon d&apos;une autre version de Plakaro</translation>
    </message>
    <message>
        <source>its field &quot;%1&quot; is missing or damaged</source>
        <translation>son champ «&#xa0;%1&#xa0;» est absent ou endommagé</translation>
    </message>
    <message>
        <source>its page is not one of the wizard&apos;s</source>
        <translation>sa page n&apos;est pas une page de l&apos;assistant</translation>
    </message>
</context>
<context>
    <name>DraftKeeper</name>
    <message>
        <source>Unfinished ad</source>
        <translation>Annonce inachevée</translation>
    </message>
    <message>
        <source>A draft of an unfinished ad could not be read. It was moved aside, not deleted:
%1</source>
        <translation>Le brouillon d&apos;une annonce inachevée n&apos;a pas pu être lu. Il a été mis de côté, pas supprimé&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Plakaro ended before this ad was finished. Restore it?</source>
        <translation>Plakaro s&apos;est arrêté avant que cette annonce soit terminée. La restaurer&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, last changed %2</source>
        <translation>«&#xa0;%1&#xa0;», dernière modification le %2</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>The draft could not be set aside: %1.</source>
        <translation>Le brouillon n&apos;a pas pu être mis de côté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Draft not saved</source>
        <translation>Brouillon non enregistré</translation>
    </message>
    <message>
        <source>The ad being written cannot be kept safe in %1: %2.

Plakaro goes on working and the ad still finishes as usual, but what is typed now would be lost if the program ended unexpectedly.</source>
        <translation>L&apos;annonce en cours ne peut pas être mise en sécurité dans %1&#xa0;: %2.

Plakaro continue de fonctionner et l&apos;annonce se termine toujours normalement, mais ce qui est saisi maintenant serait perdu si le programme s&apos;arrêtait inopinément.</translation>
    </message>
</context>
<context>
    <name>EntryFixer</name>
    <message>
        <source>“%1” cannot be changed while its spelling is checked.</source>
        <translation>Impossible de modifier «&#xa0;%1&#xa0;» pendant la vérification de son orthographe.</translation>
    </message>
    <message>
        <source>“%1” has changed since it was checked; the check follows it now.</source>
        <translation>«&#xa0;%1&#xa0;» a changé depuis la vérification&#xa0;; la vérification suit maintenant la nouvelle version.</translation>
    </message>
    <message>
        <source>Only the seller&apos;s own entries can be changed.</source>
        <translation>Seules les saisies du vendeur peuvent être modifiées.</translation>
    </message>
    <message>
        <source>Only a picture&apos;s own entry takes the address of an uploaded photo.</source>
        <translation>Seul le champ d&apos;une photo reçoit l&apos;adresse d&apos;une photo mise en ligne.</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>FindingsPanel</name>
    <message>
        <source>Listing check</source>
        <translation>Vérification de l&apos;annonce</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>%1 · %2: %3</source>
        <translation>%1 · %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Near “%1”</source>
        <translation>Près de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… et %n autre point.</numerusform>
            <numerusform>… et %n autres points.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryLink</name>
    <message>
        <source>The ad history</source>
        <translation>L&apos;historique des annonces</translation>
    </message>
</context>
<context>
    <name>ListingCheck</name>
    <message>
        <source>Use https</source>
        <translation>Utiliser https</translation>
    </message>
    <message>
        <source>“%1” could not be loaded: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être chargé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>“%1” is %2 pixels wide: marketplaces shrink or reject pictures wider than %3 pixels.</source>
        <translation>«&#xa0;%1&#xa0;» fait %2 pixels de large&#xa0;: les plateformes réduisent ou refusent les images de plus de %3 pixels de large.</translation>
    </message>
    <message>
        <source>“%1” starts with http://: marketplaces increasingly accept only https addresses.</source>
        <translation>«&#xa0;%1&#xa0;» commence par http://&#xa0;: les plateformes n&apos;acceptent plus guère que les adresses https.</translation>
    </message>
    <message>
        <source>“%1” is %2: buyers cannot see a picture on the seller&apos;s computer.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est %2&#xa0;: les acheteurs ne peuvent pas voir une image qui se trouve sur l&apos;ordinateur du vendeur.</translation>
    </message>
    <message>
        <source>Upload this photo…</source>
        <translation>Mettre cette photo en ligne…</translation>
    </message>
    <message>
        <source>the rest of the ad changes its look.</source>
        <translation>le reste de l&apos;annonce change d&apos;aspect.</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is opened and not closed: %2</source>
        <translation>&lt;%1&gt; est ouvert sans être fermé&#xa0;: %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is opened %2 times more than it is closed: %3</source>
        <translation>&lt;%1&gt; est ouvert %2 fois de plus qu&apos;il n&apos;est fermé&#xa0;: %3</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes a tag that was not opened: %2</source>
        <translation>&lt;/%1&gt; ferme une balise qui n&apos;a pas été ouverte&#xa0;: %2</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes a tag that was not opened, %2 times: %3</source>
        <translation>&lt;/%1&gt; ferme %2 fois une balise qui n&apos;a pas été ouverte&#xa0;: %3</translation>
    </message>
    <message>
        <source>“%1” is cut short in the ad: a browser reads only “%2”.</source>
        <translation>«&#xa0;%1&#xa0;» est coupé dans l&apos;annonce&#xa0;: un navigateur ne lit que «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The ad is %1 characters long: the largest marketplace takes at most %2 characters in an item description.</source>
        <translation>L&apos;annonce fait %1 caractères&#xa0;: la plus grande plateforme accepte au plus %2 caractères dans la description d&apos;un objet.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>%1 is active content (scripts, plug-ins, frames, forms), which marketplaces refuse.</source>
        <translation>%1 est un contenu actif (scripts, plug-ins, cadres, formulaires), que les plateformes refusent.</translation>
    </message>
    <message>
        <source>&lt;meta http-equiv=&quot;refresh&quot;&gt; sends the buyer to another page, which marketplaces refuse.</source>
        <translation>&lt;meta http-equiv=&quot;refresh&quot;&gt; envoie l&apos;acheteur sur une autre page, ce que les plateformes refusent.</translation>
    </message>
    <message>
        <source>&lt;base&gt; changes where every link of the page leads, which marketplaces refuse.</source>
        <translation>&lt;base&gt; change la destination de chaque lien de la page, ce que les plateformes refusent.</translation>
    </message>
    <message>
        <source>The attribute %1 runs a script, which marketplaces refuse.</source>
        <translation>L&apos;attribut %1 exécute un script, ce que les plateformes refusent.</translation>
    </message>
    <message>
        <source>%1 gives a script address, which marketplaces refuse.</source>
        <translation>%1 donne l&apos;adresse d&apos;un script, ce que les plateformes refusent.</translation>
    </message>
    <message>
        <source>The link “%1” starts with http://: %2 takes only https links.</source>
        <translation>Le lien «&#xa0;%1&#xa0;» commence par http://&#xa0;: %2 n&apos;accepte que les liens https.</translation>
    </message>
    <message>
        <source>%1 is %2 pixels wide: %3 asks for at most %4 pixels.</source>
        <translation>%1 fait %2 pixels de large&#xa0;: %3 demande au plus %4 pixels.</translation>
    </message>
    <message>
        <source>Write &amp;lt;</source>
        <translation>Écrire &amp;lt;</translation>
    </message>
    <message>
        <source>A “&lt;” starts no tag: browsers show it, but some sites refuse it as invalid HTML.</source>
        <translation>Un «&#xa0;&lt;&#xa0;» n&apos;ouvre ici aucune balise&#xa0;: les navigateurs l&apos;affichent, mais certains sites le refusent comme HTML non valable.</translation>
    </message>
    <message>
        <source>There is no mobile summary: phones show a summary of at most %1 characters, and without one %2 picks the text itself.</source>
        <translation>Il n&apos;y a pas de résumé pour mobile&#xa0;: les téléphones affichent un résumé d&apos;au plus %1 caractères, et sans lui %2 choisit lui-même le texte.</translation>
    </message>
    <message>
        <source>Add a mobile summary</source>
        <translation>Ajouter un résumé pour mobile</translation>
    </message>
    <message>
        <source>The mobile summary is %1 characters long: phones show at most %2.</source>
        <translation>Le résumé pour mobile fait %1 caractères&#xa0;: les téléphones en affichent au plus %2.</translation>
    </message>
    <message>
        <source>The mobile summary holds &lt;%1&gt;: only lists and line breaks may be in it.</source>
        <translation>Le résumé pour mobile contient &lt;%1&gt;&#xa0;: seuls les listes et les retours à la ligne y sont permis.</translation>
    </message>
    <message numerus="yes">
        <source>… and %Ln more like these.</source>
        <translation>
            <numerusform>… et %Ln autre point du même genre.</numerusform>
            <numerusform>… et %Ln autres points du même genre.</numerusform>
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
        <translation>Autre site HTML</translation>
    </message>
</context>
<context>
    <name>ListingProfileSetting</name>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 ne peut pas être écrit.</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 could not be opened from %2: %3</source>
        <translation>%1&#xa0;: impossible d&apos;ouvrir %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 could not be opened from %2: it is not that module of this version of Plakaro</source>
        <translation>%1&#xa0;: impossible d&apos;ouvrir %2&#xa0;: ce n&apos;est pas le module attendu de cette version de Plakaro</translation>
    </message>
</context>
<context>
    <name>OrphanDrafts</name>
    <message>
        <source>it is too large for a draft</source>
        <translation>il est trop grand pour un brouillon</translation>
    </message>
</context>
<context>
    <name>OwnedFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a symbolic link, and the link or its target belongs to another user</source>
        <translation>c&apos;est un lien symbolique, et le lien ou sa cible appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads nowhere</source>
        <translation>c&apos;est un lien symbolique qui ne mène nulle part</translation>
    </message>
</context>
<context>
    <name>PasswordKeeper</name>
    <message>
        <source>Password of %1 on %2:</source>
        <translation>Mot de passe de %1 sur %2&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PersonalWordList</name>
    <message>
        <source>Cannot read the personal word list %1: %2</source>
        <translation>Impossible de lire le dictionnaire personnel %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot save the personal word list %1: %2</source>
        <translation>Impossible d&apos;enregistrer le dictionnaire personnel %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>PhotoPreparer</name>
    <message>
        <source>The photo %1 cannot be read: %2</source>
        <translation>La photo %1 ne peut pas être lue&#xa0;: %2</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>the file is larger than 200 MB</source>
        <translation>le fichier dépasse 200 Mo</translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or WebP picture</source>
        <translation>ce n&apos;est pas une image JPEG, PNG ou WebP</translation>
    </message>
    <message>
        <source>the picture has more than 200 million pixels</source>
        <translation>l&apos;image a plus de 200 millions de pixels</translation>
    </message>
    <message>
        <source>The photo cannot be prepared: %1</source>
        <translation>La photo ne peut pas être préparée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The photo %1 is damaged: %2</source>
        <translation>La photo %1 est endommagée&#xa0;: %2</translation>
    </message>
    <message>
        <source>decoding it would take more than %1 MB of memory</source>
        <translation>la décoder demanderait plus de %1 Mo de mémoire</translation>
    </message>
</context>
<context>
    <name>PhotoUploadLink</name>
    <message>
        <source>The picture upload</source>
        <translation>La mise en ligne des photos</translation>
    </message>
    <message>
        <source>Add a photo from this computer…</source>
        <translation>Ajouter une photo de cet ordinateur…</translation>
    </message>
    <message>
        <source>Add a photo from this computer… (%1)</source>
        <translation>Ajouter une photo de cet ordinateur… (%1)</translation>
    </message>
    <message>
        <source>Picture Upload…</source>
        <translation>Mise en ligne des photos…</translation>
    </message>
</context>
<context>
    <name>PictureFailure</name>
    <message>
        <source>not found (%1)</source>
        <translation>introuvable (%1)</translation>
    </message>
    <message>
        <source>not allowed (%1)</source>
        <translation>non autorisé (%1)</translation>
    </message>
    <message>
        <source>server error (%1)</source>
        <translation>erreur du serveur (%1)</translation>
    </message>
    <message>
        <source>refused by the server (%1)</source>
        <translation>refusé par le serveur (%1)</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>délai d&apos;attente dépassé</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>serveur introuvable</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>pas de réseau</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>connexion refusée</translation>
    </message>
    <message>
        <source>connection closed by the server</source>
        <translation>connexion fermée par le serveur</translation>
    </message>
    <message>
        <source>secure connection failed</source>
        <translation>échec de la connexion sécurisée</translation>
    </message>
    <message>
        <source>redirected from https to http, not followed</source>
        <translation>redirigé de https vers http, non suivi</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>trop de redirections</translation>
    </message>
    <message>
        <source>network error %1</source>
        <translation>erreur réseau %1</translation>
    </message>
</context>
<context>
    <name>PictureFetcher</name>
    <message>
        <source>not shown: %1 × %2 pixels, more than the preview has room for (%3 megapixels, %4 MB for all its pictures)</source>
        <translation>non affichée&#xa0;: %1 × %2 pixels, plus que l&apos;aperçu n&apos;a de place (%3 mégapixels, %4 Mo pour toutes ses images)</translation>
    </message>
    <message>
        <source>a picture the preview cannot show (%1)</source>
        <translation>une image que l&apos;aperçu ne peut pas afficher (%1)</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>ce n&apos;est pas une image</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>plus de %1 Mo</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>took longer than %1 s</source>
        <translation>a pris plus de %1 s</translation>
    </message>
    <message>
        <source>took longer than %1 ms</source>
        <translation>a pris plus de %1 ms</translation>
    </message>
</context>
<context>
    <name>PreviewOpener</name>
    <message>
        <source>Preview (%1)</source>
        <translation>Aperçu (%1)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>The preview</source>
        <translation>L&apos;aperçu</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>The ad</source>
        <translation>L&apos;annonce</translation>
    </message>
    <message>
        <source>View in Browser</source>
        <translation>Voir dans le navigateur</translation>
    </message>
    <message>
        <source>Chec&amp;k for:</source>
        <translation>&amp;Vérifier pour&#xa0;:</translation>
    </message>
    <message>
        <source>Check for</source>
        <translation>Vérifier pour</translation>
    </message>
    <message>
        <source>The preview could not be made: %1</source>
        <translation>L&apos;aperçu n&apos;a pas pu être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The choice of “%1” is not kept for the next time: %2</source>
        <translation>Le choix «&#xa0;%1&#xa0;» n&apos;est pas gardé pour la prochaine fois&#xa0;: %2</translation>
    </message>
    <message>
        <source>Fetching “%1” to see that it shows the same picture…</source>
        <translation>Téléchargement de «&#xa0;%1&#xa0;» pour vérifier qu&apos;il montre la même image…</translation>
    </message>
    <message>
        <source>Photos cannot be uploaded from here.</source>
        <translation>Les photos ne peuvent pas être mises en ligne d&apos;ici.</translation>
    </message>
    <message>
        <source>The entries cannot be changed from here.</source>
        <translation>Les saisies ne peuvent pas être modifiées d&apos;ici.</translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” could not be loaded: %2.</source>
        <translation>L&apos;adresse reste telle quelle&#xa0;: «&#xa0;%1&#xa0;» n&apos;a pas pu être chargé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” could not be loaded to compare: %2.</source>
        <translation>L&apos;adresse reste telle quelle&#xa0;: «&#xa0;%1&#xa0;» n&apos;a pas pu être chargé pour comparer&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” shows another picture.</source>
        <translation>L&apos;adresse reste telle quelle&#xa0;: «&#xa0;%1&#xa0;» montre une autre image.</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Mise à jour…</translation>
    </message>
    <message>
        <source>Behind the entries: updates when typing pauses</source>
        <translation>En retard sur les saisies&#xa0;: mis à jour dès que la frappe s&apos;arrête</translation>
    </message>
</context>
<context>
    <name>PublicCheck</name>
    <message>
        <source>The public address %1 does not show the uploaded file: it sends more than %2 MB</source>
        <translation>L&apos;adresse publique %1 ne montre pas le fichier mis en ligne&#xa0;: elle envoie plus de %2 Mo</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: the server answered %2 %3</source>
        <translation>L&apos;adresse publique %1 ne montre pas le fichier mis en ligne&#xa0;: le serveur a répondu %2 %3</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: it sends other bytes</source>
        <translation>L&apos;adresse publique %1 ne montre pas le fichier mis en ligne&#xa0;: elle envoie d&apos;autres octets</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: it took longer than %2 s</source>
        <translation>L&apos;adresse publique %1 ne montre pas le fichier mis en ligne&#xa0;: elle a mis plus de %2 s à répondre</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: it took longer than %2 ms</source>
        <translation>L&apos;adresse publique %1 ne montre pas le fichier mis en ligne&#xa0;: elle a mis plus de %2 ms à répondre</translation>
    </message>
    <message>
        <source>The public address redirects to %1: a redirect is followed only to an https:// address or to this computer</source>
        <translation>L&apos;adresse publique redirige vers %1&#xa0;: une redirection n&apos;est suivie que vers une adresse https:// ou vers cet ordinateur</translation>
    </message>
</context>
<context>
    <name>RecentAdsWindow</name>
    <message>
        <source>Recent Ads</source>
        <translation>Annonces récentes</translation>
    </message>
    <message>
        <source>History status</source>
        <translation>État de l&apos;historique</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Words of the heading, description or shipping text</source>
        <translation>Mots du titre, du descriptif ou du texte de livraison</translation>
    </message>
    <message>
        <source>Recent ads</source>
        <translation>Annonces récentes</translation>
    </message>
    <message>
        <source>Open fills in the heading, the picture addresses, the description and the counter; your colours, centring and shipping text stay as they are.</source>
        <translation>Ouvrir reprend le titre, les adresses des photos, le descriptif et le compteur&#xa0;; vos couleurs, le centrage et le texte de livraison restent tels quels.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No ads recorded yet. Every Finish records its ad here.</source>
        <translation>Aucune annonce enregistrée pour l&apos;instant. Chaque «&#xa0;Valider&#xa0;» enregistre son annonce ici.</translation>
    </message>
    <message>
        <source>No recorded ad holds these words.</source>
        <translation>Aucune annonce enregistrée ne contient ces mots.</translation>
    </message>
    <message>
        <source>This ad is no longer in the history; another copy of Plakaro may have deleted it.</source>
        <translation>Cette annonce n&apos;est plus dans l&apos;historique&#xa0;; une autre instance de Plakaro l&apos;a peut-être supprimée.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Delete %1 from the recent ads? This cannot be undone.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Supprimer %1 des annonces récentes&#xa0;? Cette action est irréversible.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>this ad without a heading</source>
        <translation>cette annonce sans titre</translation>
    </message>
    <message>
        <source>Delete Ad</source>
        <translation>Supprimer l&apos;annonce</translation>
    </message>
    <message>
        <source>Open &amp;File…</source>
        <translation>Ouvrir un &amp;fichier…</translation>
    </message>
    <message>
        <source>Open an ad saved as an HTML or text file</source>
        <translation>Ouvrir une annonce enregistrée comme fichier HTML ou texte</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Open the ad on the clipboard</source>
        <translation>Ouvrir l&apos;annonce du presse-papiers</translation>
    </message>
</context>
<context>
    <name>SftpTransfer</name>
    <message>
        <source>The SFTP connection could not be set up</source>
        <translation>La connexion SFTP n&apos;a pas pu être établie</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <translation>%1 est injoignable&#xa0;: %2</translation>
    </message>
    <message>
        <source>The host key of %1 is not the one in %2: it is now %3. Someone may be listening in, or the server was set up anew; nothing was sent. If its owner confirms the new key, remove the old line from that file and try again</source>
        <translation>La clé d&apos;hôte de %1 n&apos;est pas celle de %2&#xa0;: c&apos;est maintenant %3. Quelqu&apos;un écoute peut-être, ou le serveur a été réinstallé&#xa0;; rien n&apos;a été envoyé. Si son propriétaire confirme la nouvelle clé, supprimez l&apos;ancienne ligne de ce fichier et réessayez</translation>
    </message>
    <message>
        <source>The server %1 is not known yet. Its host key&apos;s fingerprint is

%2

Trust it only when it is the one the server&apos;s owner gives. Trust it and remember it in %3?</source>
        <translation>Le serveur %1 n&apos;est pas encore connu. L&apos;empreinte de sa clé d&apos;hôte est

%2

Ne lui faites confiance que si c&apos;est celle que donne le propriétaire du serveur. Lui faire confiance et la retenir dans %3&#xa0;?</translation>
    </message>
    <message>
        <source>The host key could not be written to %1: %2</source>
        <translation>La clé d&apos;hôte n&apos;a pas pu être écrite dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The host key of %1 could not be checked: %2</source>
        <translation>La clé d&apos;hôte de %1 n&apos;a pas pu être vérifiée&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 did not accept %2 with the keys of ssh-agent or ~/.ssh (a key with a passphrase must be added to ssh-agent with ssh-add)</source>
        <translation>%1 n&apos;a pas accepté %2 avec les clés de ssh-agent ou de ~/.ssh (une clé protégée par une phrase de passe doit être ajoutée à ssh-agent avec ssh-add)</translation>
    </message>
    <message>
        <source>%1 offers no SFTP: %2</source>
        <translation>%1 ne propose pas SFTP&#xa0;: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made on %2: %3</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 could not be removed from %2: %3</source>
        <translation>%1 n&apos;a pas pu être supprimé de %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 could not be written on %2: %3</source>
        <translation>%1 n&apos;a pas pu être écrit sur %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>ShippingLocations</name>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>SpellDialog</name>
    <message>
        <source>Spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Not in dictionary:</source>
        <translation>Absent du dictionnaire&#xa0;:</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Not in dictionary: “%1”. Sentence: %2</source>
        <translation>Absent du dictionnaire&#xa0;: «&#xa0;%1&#xa0;». Phrase&#xa0;: %2</translation>
    </message>
    <message>
        <source>Change &amp;to:</source>
        <translation>&amp;Remplacer par&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Suggestions:</source>
        <translation>&amp;Suggestions&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Rem&amp;placer</translation>
    </message>
    <message>
        <source>Change &amp;All</source>
        <translation>Remplacer &amp;tout</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>I&amp;gnorer tout</translation>
    </message>
    <message>
        <source>Add to &amp;Dictionary</source>
        <translation>A&amp;jouter au dictionnaire</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SpellDictionary</name>
    <message>
        <source>Cannot load the spelling dictionary %1: %2</source>
        <translation>Impossible de charger le dictionnaire orthographique %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Writes an ad for an online auction or classified-ads site.</source>
        <translation>Rédige une annonce pour un site d&apos;enchères en ligne ou de petites annonces.</translation>
    </message>
    <message>
        <source>An ad saved as an HTML or text file, to open.</source>
        <translation>Une annonce enregistrée comme fichier HTML ou texte, à ouvrir.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos de Plakaro</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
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
        <translation>Pages</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>The ads you finished before (Ctrl+H)</source>
        <translation>Les annonces que vous avez déjà terminées (Ctrl+H)</translation>
    </message>
    <message>
        <source>Recent Ads</source>
        <translation>Annonces récentes</translation>
    </message>
    <message>
        <source>Start help</source>
        <translation>Aide de l&apos;accueil</translation>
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
        <translation>Bienvenue dans Plakaro

Ce programme vous permet de créer sans
effort des annonces attrayantes. Vous
pouvez les publier sur la plupart des sites
d&apos;enchères, forums et petites annonces qui
acceptent le HTML.

Cliquez sur «&#xa0;Suivant&#xa0;» ou appuyez sur Entrée
pour commencer une nouvelle annonce.

Pour modifier une annonce précédente, allez
simplement à la page à modifier.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Heading:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Enter the title of your item here</source>
        <translation>Saisissez ici le titre de votre objet</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Couleur du titre</translation>
    </message>
    <message>
        <source>Set Heading Color</source>
        <translation>Couleur du titre</translation>
    </message>
    <message>
        <source>Current Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Heading help</source>
        <translation>Aide du titre</translation>
    </message>
    <message>
        <source>Enter the heading of your ad in the box above. 

The heading appears in a larger font at the top of your ad. 

You may also select a color for your heading by pressing the Set Heading Color 
button.</source>
        <translation>Saisissez le titre de votre annonce dans le champ ci-dessus.

Le titre apparaît en plus gros caractères en haut de votre annonce.

Le bouton «&#xa0;Couleur du titre&#xa0;» vous permet aussi de choisir une couleur
pour le titre.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Title Picture (Leave blank if none):</source>
        <translation>Photo principale (vide si aucune)&#xa0;:</translation>
    </message>
    <message>
        <source>Enter the location of the item&apos;s picture here.</source>
        <translation>Saisissez ici l&apos;adresse de la photo de l&apos;objet.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Second Picture:</source>
        <translation>Autre photo&#xa0;:</translation>
    </message>
    <message>
        <source>Image help</source>
        <translation>Aide des photos</translation>
    </message>
    <message>
        <source>Enter the URL of an image to display under your title.

The URL must include the full path to the file.

For example:
      http://www.yourserver.example/images/blue-vase.jpg

If you do not know how to save images to your server, contact your ISP. Most 
internet providers allow you some personal storage space and can help you get 
started.</source>
        <translation>Saisissez l&apos;URL d&apos;une image à afficher sous votre titre.

L&apos;URL doit contenir le chemin complet du fichier.

Par exemple&#xa0;:
      http://www.yourserver.example/images/blue-vase.jpg

Si vous ne savez pas mettre des images sur votre serveur, demandez
à votre fournisseur d&apos;accès. La plupart des fournisseurs offrent un peu
d&apos;espace de stockage personnel et peuvent vous aider à démarrer.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriptif</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descriptif&#xa0;:</translation>
    </message>
    <message>
        <source>Enter a full description of the item here.</source>
        <translation>Décrivez ici l&apos;objet en détail.</translation>
    </message>
    <message>
        <source>Description Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Set Description Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Center Description</source>
        <translation>Centrer le texte</translation>
    </message>
    <message>
        <source>Description help</source>
        <translation>Aide du descriptif</translation>
    </message>
    <message>
        <source>Enter the description of your item or service.

Enter a blank line between paragraphs so that a space will be inserted between 
them.</source>
        <translation>Décrivez votre objet ou votre service.

Laissez une ligne vide entre les paragraphes pour les séparer par un
espace.</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Livraison</translation>
    </message>
    <message>
        <source>Shipping And Payment Info:</source>
        <translation>Livraison et paiement&#xa0;:</translation>
    </message>
    <message>
        <source>Enter the shipping and payment information here.</source>
        <translation>Saisissez ici les informations de livraison et de paiement.</translation>
    </message>
    <message>
        <source>Shipping Color</source>
        <translation>Couleur de la livraison</translation>
    </message>
    <message>
        <source>Set Shipping Color</source>
        <translation>Couleur de livraison</translation>
    </message>
    <message>
        <source>Shipping help</source>
        <translation>Aide de la livraison</translation>
    </message>
    <message>
        <source>Enter your shipping and payment policies. This information will be stored and 
added to the bottom of all your future ads.</source>
        <translation>Indiquez vos conditions de livraison et de paiement. Elles seront enregistrées
et ajoutées en bas de toutes vos prochaines annonces.</translation>
    </message>
    <message>
        <source>Add a Ruby Lane Counter (It&apos;s FREE)</source>
        <translation>Compteur Ruby Lane (gratuit)</translation>
    </message>
    <message>
        <source>Counter help</source>
        <translation>Aide du compteur</translation>
    </message>
    <message>
        <source>A Ruby Lane counter will tell you how many people viewed your item.</source>
        <translation>Un compteur Ruby Lane vous montre combien de fois votre objet a été vu.</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Spelling help</source>
        <translation>Aide de l&apos;orthographe</translation>
    </message>
    <message>
        <source>Pressing Next, or hitting ENTER will start the 
spell checker. 

The text in your heading, description and 
shipping information will be checked.

To skip this feature, click on the Done tab or 
press the Finish button.</source>
        <translation>Avec «&#xa0;Suivant&#xa0;» ou la touche Entrée, vous
lancez la vérification orthographique.

Le texte de votre titre, du descriptif et des
informations de livraison sera vérifié.

Pour sauter cette étape, cliquez sur l&apos;onglet
«&#xa0;Fin&#xa0;» ou sur le bouton «&#xa0;Valider&#xa0;».</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Done help</source>
        <translation>Aide pour terminer</translation>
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
        <translation>Avec «&#xa0;Valider&#xa0;», votre annonce est copiée
dans le presse-papiers&#xa0;!

Ouvrez ensuite la page de mise en vente
sur le site d&apos;enchères, d&apos;annonces ou le
forum, et remplissez les champs requis.

Dans le champ de description, où vous
saisissez le texte de l&apos;annonce, collez-la
de l&apos;une de ces deux façons&#xa0;:
1. «&#xa0;Édition – Coller&#xa0;» dans le navigateur.
ou
2. Maintenez la touche Ctrl et appuyez sur V,
puis relâchez les deux.

Vous verrez un texte incompréhensible. C&apos;est
normal.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouv.</translation>
    </message>
    <message>
        <source>The spelling component could not be created</source>
        <translation>Le correcteur orthographique n&apos;a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>TransferFactory</name>
    <message>
        <source>The WebDAV folder</source>
        <translation>Le dossier WebDAV</translation>
    </message>
    <message>
        <source>The public address</source>
        <translation>L&apos;adresse publique</translation>
    </message>
    <message>
        <source>Unknown Server</source>
        <translation>Serveur inconnu</translation>
    </message>
</context>
<context>
    <name>UploadAddress</name>
    <message>
        <source>%1 &quot;%2&quot; is no web address</source>
        <translation>%1 «&#xa0;%2&#xa0;» n&apos;est pas une adresse web</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; starts with http://: only https:// keeps the photo and the password from being read on the way</source>
        <translation>%1 «&#xa0;%2&#xa0;» commence par http://&#xa0;: seul https:// empêche que la photo et le mot de passe soient lus en chemin</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds a user name or password: put the user name in its own field</source>
        <translation>%1 «&#xa0;%2&#xa0;» contient un nom d&apos;utilisateur ou un mot de passe&#xa0;: mettez le nom d&apos;utilisateur dans son propre champ</translation>
    </message>
</context>
<context>
    <name>UploadDialogs</name>
    <message>
        <source>Add a Photo</source>
        <translation>Ajouter une photo</translation>
    </message>
    <message>
        <source>Picture Upload</source>
        <translation>Mise en ligne des photos</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Photos (%1)</translation>
    </message>
</context>
<context>
    <name>UploadJob</name>
    <message>
        <source>Say first where photos go: choose &quot;Picture Upload…&quot; in the picture field&apos;s menu and fill in the server, the user name and the public address</source>
        <translation>Indiquez d&apos;abord où vont les photos&#xa0;: choisissez «&#xa0;Mise en ligne des photos…&#xa0;» dans le menu du champ de la photo et remplissez le serveur, le nom d&apos;utilisateur et l&apos;adresse publique</translation>
    </message>
    <message>
        <source>Picture Upload</source>
        <translation>Mise en ligne des photos</translation>
    </message>
    <message>
        <source>Preparing the photo…</source>
        <translation>Préparation de la photo…</translation>
    </message>
    <message>
        <source>Out of memory while preparing the photo</source>
        <translation>Mémoire insuffisante pendant la préparation de la photo</translation>
    </message>
    <message>
        <source>Uploading the photo…</source>
        <translation>Mise en ligne de la photo…</translation>
    </message>
    <message>
        <source>Checking the photo at its public address…</source>
        <translation>Vérification de la photo à son adresse publique…</translation>
    </message>
    <message>
        <source>Waiting for the password…</source>
        <translation>En attente du mot de passe…</translation>
    </message>
</context>
<context>
    <name>UploadSettings</name>
    <message>
        <source>The upload kind &quot;%1&quot; is not known: it is &quot;webdav&quot; or &quot;sftp&quot;</source>
        <translation>Le type de mise en ligne «&#xa0;%1&#xa0;» est inconnu&#xa0;: il doit être «&#xa0;webdav&#xa0;» ou «&#xa0;sftp&#xa0;»</translation>
    </message>
    <message>
        <source>The upload setting %1 is longer than %2 characters: enter a shorter one in &quot;Picture Upload…&quot;</source>
        <translation>Le réglage de mise en ligne %1 dépasse %2 caractères&#xa0;: saisissez-en un plus court dans «&#xa0;Mise en ligne des photos…&#xa0;»</translation>
    </message>
</context>
<context>
    <name>UploadSettingsDialog</name>
    <message>
        <source>Picture Upload</source>
        <translation>Mise en ligne des photos</translation>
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
        <translation>https://example.org/remote.php/dav/files/moi, ou hôte:port pour SFTP</translation>
    </message>
    <message>
        <source>ads</source>
        <translation>annonces</translation>
    </message>
    <message>
        <source>https://example.org/pictures/ads</source>
        <translation>https://example.org/photos/annonces</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>T&amp;ype&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Serveur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nom d&apos;&amp;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Public address:</source>
        <translation>Adresse &amp;publique&#xa0;:</translation>
    </message>
    <message>
        <source>Fill in the server, the user name and the public address first</source>
        <translation>Remplissez d&apos;abord le serveur, le nom d&apos;utilisateur et l&apos;adresse publique</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Test en cours…</translation>
    </message>
    <message>
        <source>The test file %1 could not be removed again: %2</source>
        <translation>Le fichier de test %1 n&apos;a pas pu être supprimé ensuite&#xa0;: %2</translation>
    </message>
    <message>
        <source>The test worked: a file was uploaded, seen at the public address and removed again.</source>
        <translation>Le test a réussi&#xa0;: un fichier a été mis en ligne, trouvé à l&apos;adresse publique, puis supprimé.</translation>
    </message>
</context>
<context>
    <name>UploadSettingsFile</name>
    <message>
        <source>The upload settings could not be saved in %1</source>
        <translation>Les réglages de mise en ligne n&apos;ont pas pu être enregistrés dans %1</translation>
    </message>
</context>
<context>
    <name>WaitingAdsFormat</name>
    <message>
        <source>it is not a list of ads waiting for the history of this version of Plakaro</source>
        <translation>ce n&apos;est pas une liste d&apos;annonces en attente d&apos;entrer dans l&apos;historique de cette version de Plakaro</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <source>not a web address</source>
        <translation>pas une adresse web</translation>
    </message>
</context>
<context>
    <name>WebDavTransfer</name>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>La connexion sécurisée à %1 a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <source>The server did not accept the user name or password for %1</source>
        <translation>Le serveur n&apos;a pas accepté le nom d&apos;utilisateur ou le mot de passe pour %1</translation>
    </message>
    <message>
        <source>The server at %1 stopped answering</source>
        <translation>Le serveur %1 ne répond plus</translation>
    </message>
    <message>
        <source>The server answered %1 %2 for %3</source>
        <translation>Le serveur a répondu %1 %2 pour %3</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <translation>%1 est injoignable&#xa0;: %2</translation>
    </message>
</context>
</TS>
