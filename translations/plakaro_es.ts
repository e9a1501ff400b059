<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AdDocument</name>
    <message>
        <source>loading…</source>
        <translation>cargando…</translation>
    </message>
</context>
<context>
    <name>AdEntry</name>
    <message>
        <source>Heading</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Title Picture</source>
        <translation>Foto principal</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Second Picture</source>
        <translation>Segunda foto</translation>
    </message>
    <message>
        <source>Shipping And Payment Info</source>
        <translation>Envío y pago</translation>
    </message>
    <message>
        <source>Ruby Lane Counter</source>
        <translation>Contador de Ruby Lane</translation>
    </message>
    <message>
        <source>Whole ad</source>
        <translation>Anuncio completo</translation>
    </message>
</context>
<context>
    <name>AdFile</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>No se ha podido leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is larger than 20 MB; an ad is never that large.</source>
        <translation>El archivo %1 ocupa más de 20 MB; un anuncio nunca es tan grande.</translation>
    </message>
</context>
<context>
    <name>AdFileDialog</name>
    <message>
        <source>Open an Ad</source>
        <translation>Abrir un anuncio</translation>
    </message>
    <message>
        <source>Ads (*.html *.htm *.txt *.HTML *.HTM *.TXT);;All files (*)</source>
        <translation>Anuncios (*.html *.htm *.txt *.HTML *.HTM *.TXT);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>AdHistory</name>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>The ad history %1 cannot be opened: %2.</source>
        <translation>No se puede abrir el historial de anuncios %1: %2.</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>a new file cannot be started in its place</source>
        <translation>no se puede crear un archivo nuevo en su lugar</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing (on Debian, the package libqt6sql6-sqlite)</source>
        <translation>falta el controlador SQLite de Qt (en Debian, el paquete libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>it is an SQLite database of another program, and so is %1</source>
        <translation>es una base de datos SQLite de otro programa, y también lo es %1</translation>
    </message>
    <message>
        <source>The file %1 is an SQLite database of another program, not an ad history; it was left as it is, and the ad history is kept in %2.</source>
        <translation>El archivo %1 es una base de datos SQLite de otro programa, no un historial de anuncios; se deja como está y el historial de anuncios se guarda en %2.</translation>
    </message>
    <message>
        <source>The ad history %1 was damaged. It was moved aside to %2, and a new history was started with the ads that could still be read: %3 saved, %4 lost.</source>
        <translation>El historial de anuncios %1 estaba dañado. Se ha apartado como %2 y se ha empezado un historial nuevo con los anuncios que aún se podían leer: %3 recuperados, %4 perdidos.</translation>
    </message>
    <message>
        <source>it is not an SQLite database, and it cannot be moved aside to start a new one</source>
        <translation>no es una base de datos SQLite, y no se puede apartar para empezar una nueva</translation>
    </message>
    <message>
        <source>The file %1 was not a readable ad history. It was moved aside to %2, and a new history was started.</source>
        <translation>El archivo %1 no era un historial de anuncios legible. Se ha apartado como %2 y se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>The last ad was not recorded.</source>
        <translation>El último anuncio no se ha guardado.</translation>
    </message>
    <message>
        <source>The last ad was not recorded in the ad history %1: %2.</source>
        <translation>El último anuncio no se ha guardado en el historial de anuncios %1: %2.</translation>
    </message>
    <message>
        <source>The ad history %1 cannot be read: %2.</source>
        <translation>No se puede leer el historial de anuncios %1: %2.</translation>
    </message>
    <message>
        <source>The ad was not deleted.</source>
        <translation>El anuncio no se ha borrado.</translation>
    </message>
    <message>
        <source>The ad was not deleted from the ad history %1: %2.</source>
        <translation>El anuncio no se ha borrado del historial de anuncios %1: %2.</translation>
    </message>
    <message>
        <source>it was made by a newer version of Plakaro (format %1, this one knows up to %2) and is left as it is</source>
        <translation>lo creó una versión más reciente de Plakaro (formato %1, esta conoce hasta el %2) y se deja como está</translation>
    </message>
</context>
<context>
    <name>AdListText</name>
    <message>
        <source>(no heading)</source>
        <translation>(sin título)</translation>
    </message>
</context>
<context>
    <name>AdOpener</name>
    <message>
        <source>This text is not an ad made in Plakaro&apos;s format.</source>
        <translation>Este texto no es un anuncio con el formato de Plakaro.</translation>
    </message>
    <message>
        <source>This ad was made with another version of Plakaro. When you finish it, it will carry this version&apos;s footer.</source>
        <translation>Este anuncio se creó con otra versión de Plakaro. Cuando lo termines, llevará el pie de página de esta versión.</translation>
    </message>
    <message>
        <source>The heading&apos;s formatting was changed by the site: check it in the preview.</source>
        <translation>El sitio ha cambiado el formato del título: revísalo en la vista previa.</translation>
    </message>
    <message>
        <source>The first picture&apos;s address was changed by the site: check it in the preview.</source>
        <translation>El sitio ha cambiado la dirección de la foto principal: revísala en la vista previa.</translation>
    </message>
    <message>
        <source>The description&apos;s formatting was changed by the site: check it in the preview.</source>
        <translation>El sitio ha cambiado el formato de la descripción: revísalo en la vista previa.</translation>
    </message>
    <message>
        <source>The second picture&apos;s address was changed by the site: check it in the preview.</source>
        <translation>El sitio ha cambiado la dirección de la segunda foto: revísala en la vista previa.</translation>
    </message>
    <message>
        <source>The shipping text&apos;s formatting was changed by the site: check it in the preview.</source>
        <translation>El sitio ha cambiado el formato del texto de envío: revísalo en la vista previa.</translation>
    </message>
    <message>
        <source>A site or an editor rewrote the ad&apos;s tags; your texts came back as they were. When you finish it, the ad is written in Plakaro&apos;s own form again.</source>
        <translation>Un sitio o un editor ha reescrito las etiquetas del anuncio; tus textos se han recuperado tal como estaban. Cuando lo termines, el anuncio se volverá a escribir en el formato propio de Plakaro.</translation>
    </message>
</context>
<context>
    <name>AdRenderer</name>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>The preview cannot draw this ad: its elements are nested more than %L1 levels deep. The listing check still applies.</source>
        <translation>La vista previa no puede mostrar este anuncio: sus elementos están anidados en más de %L1 niveles. La revisión del anuncio sigue siendo válida.</translation>
    </message>
    <message>
        <source>The preview cannot draw this ad: it has tables nested more than %L1 levels deep. The listing check still applies.</source>
        <translation>La vista previa no puede mostrar este anuncio: contiene tablas anidadas en más de %L1 niveles. La revisión del anuncio sigue siendo válida.</translation>
    </message>
</context>
<context>
    <name>BrowserExport</name>
    <message>
        <source>No web browser could be opened for %1</source>
        <translation>No se ha podido abrir ningún navegador web para %1</translation>
    </message>
    <message>
        <source>The preview could not be written to %1: %2</source>
        <translation>No se ha podido escribir la vista previa en %1: %2</translation>
    </message>
</context>
<context>
    <name>ClipboardExport</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Your new ad is now in the clipboard. Go to the description item on the web page to post this item and press CTRL-V.</source>
        <translation>Tu nuevo anuncio ya está en el portapapeles. En la página web donde publicas este artículo, ve al campo de descripción y pulsa Ctrl+V.</translation>
    </message>
    <message>
        <source>There was an error creating your ad. Check your entries and try again.</source>
        <translation>Se ha producido un error al crear tu anuncio. Revisa los datos e inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>plata</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rojo %1, verde %2, azul %3</translation>
    </message>
</context>
<context>
    <name>DefaultsKeeper</name>
    <message>
        <source>Current heading colour: %1</source>
        <translation>Color actual del título: %1</translation>
    </message>
    <message>
        <source>Current description colour: %1</source>
        <translation>Color actual del texto: %1</translation>
    </message>
    <message>
        <source>Current shipping colour: %1</source>
        <translation>Color actual del envío: %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Save changes to defaults?</source>
        <translation>¿Guardar los cambios como predeterminados?</translation>
    </message>
</context>
<context>
    <name>DefaultsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>No se ha podido crear la clave %1</translation>
    </message>
    <message>
        <source>The shipping text could not be saved to %1: %2</source>
        <translation>No se ha podido guardar el texto de envío en %1: %2</translation>
    </message>
</context>
<context>
    <name>DictionaryLookup</name>
    <message>
        <source>No spelling dictionary found: looked for %1 (.aff and .dic) in %2</source>
        <translation>No se ha encontrado ningún diccionario ortográfico: se ha buscado %1 (.aff y .dic) en %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
</context>
<context>
    <name>DraftFolder</name>
    <message>
        <source>it is not a folder of your own</source>
        <translation>no es una carpeta tuya</translation>
    </message>
</context>
<context>
    <name>DraftFormat</name>
    <message>
        <source>it is not a draft (%1)</source>
        <translation>no es un borrador (%1)</translation>
    </message>
    <message>
        <source>it is not a draft of Plakaro</source>
        <translation>no es un borrador de Plakaro</translation>
    </message>
    <message>
        <source>it is a draft of another version of Plakaro</source>
        <translation>es un borrador de otra versión de Plakaro</translation>
    </message>
    <message>
        <source>its field &quot;%1&quot; is missing or damaged</source>
        <translation>su campo «%1» falta o está dañado</translation>
    </message>
    <message>
        <source>its page is not one of the wizard&apos;s</source>
        <translation>su página no es ninguna de las del asistente</translation>
    </message>
</context>
<context>
    <name>DraftKeeper</name>
    <message>
        <source>Unfinished ad</source>
        <translation>Anuncio sin terminar</translation>
    </message>
    <message>
        <source>A draft of an unfinished ad could not be read. It was moved aside, not deleted:
%1</source>
        <translation>No se ha podido leer el borrador de un anuncio sin terminar. Se ha apartado, no borrado:
%1</translation>
    </message>
    <message>
        <source>Plakaro ended before this ad was finished. Restore it?</source>
        <translation>Plakaro se cerró antes de terminar este anuncio. ¿Restaurarlo?</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, last changed %2</source>
        <translation>«%1», modificado por última vez el %2</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>The draft could not be set aside: %1.</source>
        <translation>No se ha podido apartar el borrador: %1.</translation>
    </message>
    <message>
        <source>Draft not saved</source>
        <translation>Borrador no guardado</translation>
    </message>
    <message>
        <source>The ad being written cannot be kept safe in %1: %2.

Plakaro goes on working and the ad still finishes as usual, but what is typed now would be lost if the program ended unexpectedly.</source>
        <translation>El anuncio que estás escribiendo no se puede guardar a salvo en %1: %2.

Plakaro sigue funcionando y el anuncio se termina como siempre, pero lo que escribas ahora se perdería si el programa se cerrara de forma inesperada.</translation>
    </message>
</context>
<context>
    <name>EntryFixer</name>
    <message>
        <source>“%1” cannot be changed while its spelling is checked.</source>
        <translation>«%1» no se puede cambiar mientras se revisa su ortografía.</translation>
    </message>
    <message>
        <source>“%1” has changed since it was checked; the check follows it now.</source>
        <translation>«%1» ha cambiado desde la revisión; la revisión sigue ahora el texto nuevo.</translation>
    </message>
    <message>
        <source>Only the seller&apos;s own entries can be changed.</source>
        <translation>Solo se pueden cambiar los datos del propio vendedor.</translation>
    </message>
    <message>
        <source>Only a picture&apos;s own entry takes the address of an uploaded photo.</source>
        <translation>Solo el campo de una foto recibe la dirección de una foto subida.</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
</context>
<context>
    <name>FindingsPanel</name>
    <message>
        <source>Listing check</source>
        <translation>Revisión del anuncio</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>%1 · %2: %3</source>
        <translation>%1 · %2: %3</translation>
    </message>
    <message>
        <source>Near “%1”</source>
        <translation>Cerca de «%1»</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… y %n más.</numerusform>
            <numerusform>… y %n más.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryLink</name>
    <message>
        <source>The ad history</source>
        <translation>El historial de anuncios</translation>
    </message>
</context>
<context>
    <name>ListingCheck</name>
    <message>
        <source>Use https</source>
        <translation>Usar https</translation>
    </message>
    <message>
        <source>“%1” could not be loaded: %2.</source>
        <translation>No se ha podido cargar «%1»: %2.</translation>
    </message>
    <message>
        <source>“%1” is %2 pixels wide: marketplaces shrink or reject pictures wider than %3 pixels.</source>
        <translation>«%1» mide %2 píxeles de ancho: las plataformas reducen o rechazan las imágenes de más de %3 píxeles de ancho.</translation>
    </message>
    <message>
        <source>“%1” starts with http://: marketplaces increasingly accept only https addresses.</source>
        <translation>«%1» empieza por http://: las plataformas aceptan cada vez más solo direcciones https.</translation>
    </message>
    <message>
        <source>“%1” is %2: buyers cannot see a picture on the seller&apos;s computer.</source>
        <translation>«%1» %2: los compradores no pueden ver una imagen que está en el ordenador del vendedor.</translation>
    </message>
    <message>
        <source>Upload this photo…</source>
        <translation>Subir esta foto…</translation>
    </message>
    <message>
        <source>the rest of the ad changes its look.</source>
        <translation>el resto del anuncio cambia de aspecto.</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is opened and not closed: %2</source>
        <translation>&lt;%1&gt; se abre y no se cierra: %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is opened %2 times more than it is closed: %3</source>
        <translation>&lt;%1&gt; se abre %2 veces más de las que se cierra: %3</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes a tag that was not opened: %2</source>
        <translation>&lt;/%1&gt; cierra una etiqueta que no se abrió: %2</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes a tag that was not opened, %2 times: %3</source>
        <translation>&lt;/%1&gt; cierra %2 veces una etiqueta que no se abrió: %3</translation>
    </message>
    <message>
        <source>“%1” is cut short in the ad: a browser reads only “%2”.</source>
        <translation>«%1» queda cortado en el anuncio: un navegador solo lee «%2».</translation>
    </message>
    <message>
        <source>The ad is %1 characters long: the largest marketplace takes at most %2 characters in an item description.</source>
        <translation>El anuncio tiene %1 caracteres: la mayor plataforma admite como máximo %2 caracteres en la descripción de un artículo.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>%1 is active content (scripts, plug-ins, frames, forms), which marketplaces refuse.</source>
        <translation>%1 es contenido activo (scripts, complementos, marcos, formularios), que las plataformas rechazan.</translation>
    </message>
    <message>
        <source>&lt;meta http-equiv=&quot;refresh&quot;&gt; sends the buyer to another page, which marketplaces refuse.</source>
        <translation>&lt;meta http-equiv=&quot;refresh&quot;&gt; lleva al comprador a otra página, algo que las plataformas rechazan.</translation>
    </message>
    <message>
        <source>&lt;base&gt; changes where every link of the page leads, which marketplaces refuse.</source>
        <translation>&lt;base&gt; cambia adónde lleva cada enlace de la página, algo que las plataformas rechazan.</translation>
    </message>
    <message>
        <source>The attribute %1 runs a script, which marketplaces refuse.</source>
        <translation>El atributo %1 ejecuta un script, algo que las plataformas rechazan.</translation>
    </message>
    <message>
        <source>%1 gives a script address, which marketplaces refuse.</source>
        <translation>%1 indica la dirección de un script, algo que las plataformas rechazan.</translation>
    </message>
    <message>
        <source>The link “%1” starts with http://: %2 takes only https links.</source>
        <translation>El enlace «%1» empieza por http://: %2 solo admite enlaces https.</translation>
    </message>
    <message>
        <source>%1 is %2 pixels wide: %3 asks for at most %4 pixels.</source>
        <translation>%1 mide %2 píxeles de ancho: %3 pide como máximo %4 píxeles.</translation>
    </message>
    <message>
        <source>Write &amp;lt;</source>
        <translation>Escribir &amp;lt;</translation>
    </message>
    <message>
        <source>A “&lt;” starts no tag: browsers show it, but some sites refuse it as invalid HTML.</source>
        <translation>Un «&lt;» no abre aquí ninguna etiqueta: los navegadores lo muestran, pero algunos sitios lo rechazan por ser HTML no válido.</translation>
    </message>
    <message>
        <source>There is no mobile summary: phones show a summary of at most %1 characters, and without one %2 picks the text itself.</source>
        <translation>No hay resumen para móviles: los teléfonos muestran un resumen de %1 caracteres como máximo y, sin él, %2 elige el texto por su cuenta.</translation>
    </message>
    <message>
        <source>Add a mobile summary</source>
        <translation>Añadir un resumen para móviles</translation>
    </message>
    <message>
        <source>The mobile summary is %1 characters long: phones show at most %2.</source>
        <translation>El resumen para móviles tiene %1 caracteres: los teléfonos muestran como máximo %2.</translation>
    </message>
    <message>
        <source>The mobile summary holds &lt;%1&gt;: only lists and line breaks may be in it.</source>
        <translation>El resumen para móviles contiene &lt;%1&gt;: en él solo se permiten listas y saltos de línea.</translation>
    </message>
    <message numerus="yes">
        <source>… and %Ln more like these.</source>
        <translation>
            <numerusform>… y %Ln más del mismo tipo.</numerusform>
            <numerusform>… y %Ln más del mismo tipo.</numerusform>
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
        <translation>Otro sitio HTML</translation>
    </message>
</context>
<context>
    <name>ListingProfileSetting</name>
    <message>
        <source>%1 cannot be written.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 could not be opened from %2: %3</source>
        <translation>%1 no se ha podido abrir desde %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be opened from %2: it is not that module of this version of Plakaro</source>
        <translation>%1 no se ha podido abrir desde %2: no es el módulo esperado de esta versión de Plakaro</translation>
    </message>
</context>
<context>
    <name>OrphanDrafts</name>
    <message>
        <source>it is too large for a draft</source>
        <translation>es demasiado grande para ser un borrador</translation>
    </message>
</context>
<context>
    <name>OwnedFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is a symbolic link, and the link or its target belongs to another user</source>
        <translation>es un enlace simbólico, y el enlace o su destino pertenece a otro usuario</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads nowhere</source>
        <translation>es un enlace simbólico que no lleva a ninguna parte</translation>
    </message>
</context>
<context>
    <name>PasswordKeeper</name>
    <message>
        <source>Password of %1 on %2:</source>
        <translation>Contraseña de %1 en %2:</translation>
    </message>
</context>
<context>
    <name>PersonalWordList</name>
    <message>
        <source>Cannot read the personal word list %1: %2</source>
        <translation>No se puede leer el diccionario personal %1: %2</translation>
    </message>
    <message>
        <source>Cannot save the personal word list %1: %2</source>
        <translation>No se puede guardar el diccionario personal %1: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
</context>
<context>
    <name>PhotoPreparer</name>
    <message>
        <source>The photo %1 cannot be read: %2</source>
        <translation>No se puede leer la foto %1: %2</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>the file is larger than 200 MB</source>
        <translation>el archivo ocupa más de 200 MB</translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or WebP picture</source>
        <translation>no es una imagen JPEG, PNG ni WebP</translation>
    </message>
    <message>
        <source>the picture has more than 200 million pixels</source>
        <translation>la imagen tiene más de 200 millones de píxeles</translation>
    </message>
    <message>
        <source>The photo cannot be prepared: %1</source>
        <translation>No se puede preparar la foto: %1</translation>
    </message>
    <message>
        <source>The photo %1 is damaged: %2</source>
        <translation>La foto %1 está dañada: %2</translation>
    </message>
    <message>
        <source>decoding it would take more than %1 MB of memory</source>
        <translation>decodificarla requeriría más de %1 MB de memoria</translation>
    </message>
</context>
<context>
    <name>PhotoUploadLink</name>
    <message>
        <source>The picture upload</source>
        <translation>La subida de fotos</translation>
    </message>
    <message>
        <source>Add a photo from this computer…</source>
        <translation>Añadir una foto de este ordenador…</translation>
    </message>
    <message>
        <source>Add a photo from this computer… (%1)</source>
        <translation>Añadir una foto de este ordenador… (%1)</translation>
    </message>
    <message>
        <source>Picture Upload…</source>
        <translation>Subida de fotos…</translation>
    </message>
</context>
<context>
    <name>PictureFailure</name>
    <message>
        <source>not found (%1)</source>
        <translation>no encontrado (%1)</translation>
    </message>
    <message>
        <source>not allowed (%1)</source>
        <translation>no permitido (%1)</translation>
    </message>
    <message>
        <source>server error (%1)</source>
        <translation>error del servidor (%1)</translation>
    </message>
    <message>
        <source>refused by the server (%1)</source>
        <translation>rechazado por el servidor (%1)</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tiempo de espera agotado</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>servidor no encontrado</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>sin red</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>conexión rechazada</translation>
    </message>
    <message>
        <source>connection closed by the server</source>
        <translation>conexión cerrada por el servidor</translation>
    </message>
    <message>
        <source>secure connection failed</source>
        <translation>falló la conexión segura</translation>
    </message>
    <message>
        <source>redirected from https to http, not followed</source>
        <translation>redirigido de https a http, no se ha seguido</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>demasiadas redirecciones</translation>
    </message>
    <message>
        <source>network error %1</source>
        <translation>error de red %1</translation>
    </message>
</context>
<context>
    <name>PictureFetcher</name>
    <message>
        <source>not shown: %1 × %2 pixels, more than the preview has room for (%3 megapixels, %4 MB for all its pictures)</source>
        <translation>no se muestra: %1 × %2 píxeles, más de lo que cabe en la vista previa (%3 megapíxeles, %4 MB para todas sus imágenes)</translation>
    </message>
    <message>
        <source>a picture the preview cannot show (%1)</source>
        <translation>una imagen que la vista previa no puede mostrar (%1)</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>no es una imagen</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>más de %1 MB</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>más de %1 bytes</translation>
    </message>
    <message>
        <source>took longer than %1 s</source>
        <translation>tardó más de %1 s</translation>
    </message>
    <message>
        <source>took longer than %1 ms</source>
        <translation>tardó más de %1 ms</translation>
    </message>
</context>
<context>
    <name>PreviewOpener</name>
    <message>
        <source>Preview (%1)</source>
        <translation>Vista previa (%1)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>The preview</source>
        <translation>La vista previa</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>The ad</source>
        <translation>El anuncio</translation>
    </message>
    <message>
        <source>View in Browser</source>
        <translation>Ver en el navegador</translation>
    </message>
    <message>
        <source>Chec&amp;k for:</source>
        <translation>Revisar &amp;para:</translation>
    </message>
    <message>
        <source>Check for</source>
        <translation>Revisar para</translation>
    </message>
    <message>
        <source>The preview could not be made: %1</source>
        <translation>No se ha podido crear la vista previa: %1</translation>
    </message>
    <message>
        <source>The choice of “%1” is not kept for the next time: %2</source>
        <translation>La elección de «%1» no se guarda para la próxima vez: %2</translation>
    </message>
    <message>
        <source>Fetching “%1” to see that it shows the same picture…</source>
        <translation>Descargando «%1» para comprobar que muestra la misma imagen…</translation>
    </message>
    <message>
        <source>Photos cannot be uploaded from here.</source>
        <translation>Las fotos no se pueden subir desde aquí.</translation>
    </message>
    <message>
        <source>The entries cannot be changed from here.</source>
        <translation>Los datos no se pueden cambiar desde aquí.</translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” could not be loaded: %2.</source>
        <translation>La dirección se queda como está: no se ha podido cargar «%1»: %2.</translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” could not be loaded to compare: %2.</source>
        <translation>La dirección se queda como está: no se ha podido cargar «%1» para compararla: %2.</translation>
    </message>
    <message>
        <source>The address stays as it is: “%1” shows another picture.</source>
        <translation>La dirección se queda como está: «%1» muestra otra imagen.</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <source>Behind the entries: updates when typing pauses</source>
        <translation>Con retraso respecto a los datos: se actualiza cuando dejas de escribir</translation>
    </message>
</context>
<context>
    <name>PublicCheck</name>
    <message>
        <source>The public address %1 does not show the uploaded file: it sends more than %2 MB</source>
        <translation>La dirección pública %1 no muestra el archivo subido: envía más de %2 MB</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: the server answered %2 %3</source>
        <translation>La dirección pública %1 no muestra el archivo subido: el servidor respondió %2 %3</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: it sends other bytes</source>
        <translation>La dirección pública %1 no muestra el archivo subido: envía otros datos</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: it took longer than %2 s</source>
        <translation>La dirección pública %1 no muestra el archivo subido: tardó más de %2 s</translation>
    </message>
    <message>
        <source>The public address %1 does not show the uploaded file: it took longer than %2 ms</source>
        <translation>La dirección pública %1 no muestra el archivo subido: tardó más de %2 ms</translation>
    </message>
    <message>
        <source>The public address redirects to %1: a redirect is followed only to an https:// address or to this computer</source>
        <translation>La dirección pública redirige a %1: solo se sigue una redirección a una dirección https:// o a este ordenador</translation>
    </message>
</context>
<context>
    <name>RecentAdsWindow</name>
    <message>
        <source>Recent Ads</source>
        <translation>Anuncios recientes</translation>
    </message>
    <message>
        <source>History status</source>
        <translation>Estado del historial</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Words of the heading, description or shipping text</source>
        <translation>Palabras del título, la descripción o el texto de envío</translation>
    </message>
    <message>
        <source>Recent ads</source>
        <translation>Anuncios recientes</translation>
    </message>
    <message>
        <source>Open fills in the heading, the picture addresses, the description and the counter; your colours, centring and shipping text stay as they are.</source>
        <translation>Abrir rellena el título, las direcciones de las fotos, la descripción y el contador; tus colores, el centrado y el texto de envío se quedan como están.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>B&amp;orrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No ads recorded yet. Every Finish records its ad here.</source>
        <translation>Aún no hay anuncios guardados. Cada vez que pulsas «Listo», el anuncio se guarda aquí.</translation>
    </message>
    <message>
        <source>No recorded ad holds these words.</source>
        <translation>Ningún anuncio guardado contiene estas palabras.</translation>
    </message>
    <message>
        <source>This ad is no longer in the history; another copy of Plakaro may have deleted it.</source>
        <translation>Este anuncio ya no está en el historial; puede que otra copia de Plakaro lo haya borrado.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Delete %1 from the recent ads? This cannot be undone.&lt;/p&gt;</source>
        <translation>&lt;p&gt;¿Borrar %1 de los anuncios recientes? No se puede deshacer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>this ad without a heading</source>
        <translation>este anuncio sin título</translation>
    </message>
    <message>
        <source>Delete Ad</source>
        <translation>Borrar anuncio</translation>
    </message>
    <message>
        <source>Open &amp;File…</source>
        <translation>Abrir a&amp;rchivo…</translation>
    </message>
    <message>
        <source>Open an ad saved as an HTML or text file</source>
        <translation>Abrir un anuncio guardado como archivo HTML o de texto</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Open the ad on the clipboard</source>
        <translation>Abrir el anuncio del portapapeles</translation>
    </message>
</context>
<context>
    <name>SftpTransfer</name>
    <message>
        <source>The SFTP connection could not be set up</source>
        <translation>No se ha podido establecer la conexión SFTP</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <translation>No se ha podido conectar con %1: %2</translation>
    </message>
    <message>
        <source>The host key of %1 is not the one in %2: it is now %3. Someone may be listening in, or the server was set up anew; nothing was sent. If its owner confirms the new key, remove the old line from that file and try again</source>
        <translation>La clave de host de %1 no es la que figura en %2: ahora es %3. Puede que alguien esté escuchando, o que el servidor se haya reinstalado; no se ha enviado nada. Si su responsable confirma la clave nueva, quita la línea antigua de ese archivo e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>The server %1 is not known yet. Its host key&apos;s fingerprint is

%2

Trust it only when it is the one the server&apos;s owner gives. Trust it and remember it in %3?</source>
        <translation>El servidor %1 aún no es conocido. La huella de su clave de host es

%2

Confía en ella solo si es la que da el responsable del servidor. ¿Confiar en ella y recordarla en %3?</translation>
    </message>
    <message>
        <source>The host key could not be written to %1: %2</source>
        <translation>No se ha podido escribir la clave de host en %1: %2</translation>
    </message>
    <message>
        <source>The host key of %1 could not be checked: %2</source>
        <translation>No se ha podido comprobar la clave de host de %1: %2</translation>
    </message>
    <message>
        <source>%1 did not accept %2 with the keys of ssh-agent or ~/.ssh (a key with a passphrase must be added to ssh-agent with ssh-add)</source>
        <translation>%1 no ha aceptado a %2 con las claves de ssh-agent o de ~/.ssh (una clave con frase de contraseña debe añadirse a ssh-agent con ssh-add)</translation>
    </message>
    <message>
        <source>%1 offers no SFTP: %2</source>
        <translation>%1 no ofrece SFTP: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made on %2: %3</source>
        <translation>No se ha podido crear la carpeta %1 en %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be removed from %2: %3</source>
        <translation>No se ha podido quitar %1 de %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be written on %2: %3</source>
        <translation>No se ha podido escribir %1 en %2: %3</translation>
    </message>
</context>
<context>
    <name>ShippingLocations</name>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
</context>
<context>
    <name>SpellDialog</name>
    <message>
        <source>Spelling</source>
        <translation>Ortografía</translation>
    </message>
    <message>
        <source>Not in dictionary:</source>
        <translation>No está en el diccionario:</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>Not in dictionary: “%1”. Sentence: %2</source>
        <translation>No está en el diccionario: «%1». Frase: %2</translation>
    </message>
    <message>
        <source>Change &amp;to:</source>
        <translation>&amp;Cambiar por:</translation>
    </message>
    <message>
        <source>&amp;Suggestions:</source>
        <translation>&amp;Sugerencias:</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Cam&amp;biar</translation>
    </message>
    <message>
        <source>Change &amp;All</source>
        <translation>Cambiar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>I&amp;gnorar todo</translation>
    </message>
    <message>
        <source>Add to &amp;Dictionary</source>
        <translation>Añadir al &amp;diccionario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SpellDictionary</name>
    <message>
        <source>Cannot load the spelling dictionary %1: %2</source>
        <translation>No se puede cargar el diccionario ortográfico %1: %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Writes an ad for an online auction or classified-ads site.</source>
        <translation>Redacta un anuncio para un sitio de subastas en línea o de anuncios clasificados.</translation>
    </message>
    <message>
        <source>An ad saved as an HTML or text file, to open.</source>
        <translation>Un anuncio guardado como archivo HTML o de texto, para abrir.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de Plakaro</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The ads you finished before (Ctrl+H)</source>
        <translation>Los anuncios que ya has terminado (Ctrl+H)</translation>
    </message>
    <message>
        <source>Recent Ads</source>
        <translation>Anuncios recientes</translation>
    </message>
    <message>
        <source>Start help</source>
        <translation>Ayuda del inicio</translation>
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
        <translation>Te damos la bienvenida a Plakaro

Con este programa creas anuncios atractivos
con muy poco esfuerzo. Puedes publicarlos
en la mayoría de los sitios de subastas,
foros y anuncios clasificados que admiten
HTML.

Haz clic en «Seguir» o pulsa Intro para
empezar un anuncio nuevo.

Si vas a editar un anuncio anterior, ve
directamente a la página que quieras editar.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Heading:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Enter the title of your item here</source>
        <translation>Escribe aquí el título de tu artículo</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Color del título</translation>
    </message>
    <message>
        <source>Set Heading Color</source>
        <translation>Color del título</translation>
    </message>
    <message>
        <source>Current Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Heading help</source>
        <translation>Ayuda del título</translation>
    </message>
    <message>
        <source>Enter the heading of your ad in the box above. 

The heading appears in a larger font at the top of your ad. 

You may also select a color for your heading by pressing the Set Heading Color 
button.</source>
        <translation>Escribe el título de tu anuncio en el cuadro de arriba.

El título aparece con letra más grande en la parte superior del anuncio.

También puedes elegir un color para el título con el botón «Color del título».</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Title Picture (Leave blank if none):</source>
        <translation>Foto principal (vacío si no hay):</translation>
    </message>
    <message>
        <source>Enter the location of the item&apos;s picture here.</source>
        <translation>Escribe aquí la dirección de la foto del artículo.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Second Picture:</source>
        <translation>Segunda foto:</translation>
    </message>
    <message>
        <source>Image help</source>
        <translation>Ayuda de las fotos</translation>
    </message>
    <message>
        <source>Enter the URL of an image to display under your title.

The URL must include the full path to the file.

For example:
      http://www.yourserver.example/images/blue-vase.jpg

If you do not know how to save images to your server, contact your ISP. Most 
internet providers allow you some personal storage space and can help you get 
started.</source>
        <translation>Escribe la URL de una imagen para mostrarla debajo del título.

La URL debe incluir la ruta completa del archivo.

Por ejemplo:
      http://www.yourserver.example/images/blue-vase.jpg

Si no sabes cómo guardar imágenes en tu servidor, consulta a tu proveedor
de Internet. La mayoría de los proveedores ofrecen algo de espacio personal
y pueden ayudarte a empezar.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Enter a full description of the item here.</source>
        <translation>Describe aquí el artículo con todo detalle.</translation>
    </message>
    <message>
        <source>Description Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Set Description Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Center Description</source>
        <translation>Centrar texto</translation>
    </message>
    <message>
        <source>Description help</source>
        <translation>Ayuda de la descripción</translation>
    </message>
    <message>
        <source>Enter the description of your item or service.

Enter a blank line between paragraphs so that a space will be inserted between 
them.</source>
        <translation>Describe tu artículo o servicio.

Deja una línea en blanco entre párrafos para que quede un espacio entre
ellos.</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Envío</translation>
    </message>
    <message>
        <source>Shipping And Payment Info:</source>
        <translation>Envío y pago:</translation>
    </message>
    <message>
        <source>Enter the shipping and payment information here.</source>
        <translation>Escribe aquí los datos de envío y pago.</translation>
    </message>
    <message>
        <source>Shipping Color</source>
        <translation>Color del envío</translation>
    </message>
    <message>
        <source>Set Shipping Color</source>
        <translation>Color del envío</translation>
    </message>
    <message>
        <source>Shipping help</source>
        <translation>Ayuda del envío</translation>
    </message>
    <message>
        <source>Enter your shipping and payment policies. This information will be stored and 
added to the bottom of all your future ads.</source>
        <translation>Escribe tus condiciones de envío y pago. Esta información se guardará y
se añadirá al final de todos tus anuncios futuros.</translation>
    </message>
    <message>
        <source>Add a Ruby Lane Counter (It&apos;s FREE)</source>
        <translation>Añadir contador Ruby Lane (gratis)</translation>
    </message>
    <message>
        <source>Counter help</source>
        <translation>Ayuda del contador</translation>
    </message>
    <message>
        <source>A Ruby Lane counter will tell you how many people viewed your item.</source>
        <translation>Un contador de Ruby Lane te dice cuántas personas han visto tu artículo.</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografía</translation>
    </message>
    <message>
        <source>Spelling help</source>
        <translation>Ayuda de la ortografía</translation>
    </message>
    <message>
        <source>Pressing Next, or hitting ENTER will start the 
spell checker. 

The text in your heading, description and 
shipping information will be checked.

To skip this feature, click on the Done tab or 
press the Finish button.</source>
        <translation>Con «Seguir» o la tecla Intro se inicia el
corrector ortográfico.

Se revisará el texto del título, de la
descripción y de los datos de envío.

Para saltarte este paso, haz clic en la
pestaña «Fin» o en el botón «Listo».</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Done help</source>
        <translation>Ayuda para finalizar</translation>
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
        <translation>¡Pulsa «Listo» para copiar tu anuncio al
portapapeles!

Para publicarlo, ve a la página para poner a
la venta un artículo nuevo en la subasta, el
portal de anuncios o el foro. Rellena los
campos obligatorios.

En el campo de descripción, donde escribes
el texto del anuncio, puedes pegarlo de una
de estas dos formas:
1. «Editar – Pegar» en el menú del navegador.
o
2. Mantén pulsada la tecla Ctrl y pulsa la V;
luego suelta las dos.

Verás un texto incomprensible. Es normal.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>The spelling component could not be created</source>
        <translation>No se ha podido crear el corrector ortográfico</translation>
    </message>
</context>
<context>
    <name>TransferFactory</name>
    <message>
        <source>The WebDAV folder</source>
        <translation>La carpeta WebDAV</translation>
    </message>
    <message>
        <source>The public address</source>
        <translation>La dirección pública</translation>
    </message>
    <message>
        <source>Unknown Server</source>
        <translation>Servidor desconocido</translation>
    </message>
</context>
<context>
    <name>UploadAddress</name>
    <message>
        <source>%1 &quot;%2&quot; is no web address</source>
        <translation>%1 «%2» no es una dirección web</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; starts with http://: only https:// keeps the photo and the password from being read on the way</source>
        <translation>%1 «%2» empieza por http://: solo https:// impide que la foto y la contraseña se lean por el camino</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds a user name or password: put the user name in its own field</source>
        <translation>%1 «%2» contiene un nombre de usuario o una contraseña: pon el nombre de usuario en su propio campo</translation>
    </message>
</context>
<context>
    <name>UploadDialogs</name>
    <message>
        <source>Add a Photo</source>
        <translation>Añadir una foto</translation>
    </message>
    <message>
        <source>Picture Upload</source>
        <translation>Subida de fotos</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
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
        <translation>Indica primero adónde van las fotos: elige «Subida de fotos…» en el menú del campo de la foto y rellena el servidor, el nombre de usuario y la dirección pública</translation>
    </message>
    <message>
        <source>Picture Upload</source>
        <translation>Subida de fotos</translation>
    </message>
    <message>
        <source>Preparing the photo…</source>
        <translation>Preparando la foto…</translation>
    </message>
    <message>
        <source>Out of memory while preparing the photo</source>
        <translation>Memoria insuficiente al preparar la foto</translation>
    </message>
    <message>
        <source>Uploading the photo…</source>
        <translation>Subiendo la foto…</translation>
    </message>
    <message>
        <source>Checking the photo at its public address…</source>
        <translation>Comprobando la foto en su dirección pública…</translation>
    </message>
    <message>
        <source>Waiting for the password…</source>
        <translation>Esperando la contraseña…</translation>
    </message>
</context>
<context>
    <name>UploadSettings</name>
    <message>
        <source>The upload kind &quot;%1&quot; is not known: it is &quot;webdav&quot; or &quot;sftp&quot;</source>
        <translation>El tipo de subida «%1» no es conocido: debe ser «webdav» o «sftp»</translation>
    </message>
    <message>
        <source>The upload setting %1 is longer than %2 characters: enter a shorter one in &quot;Picture Upload…&quot;</source>
        <translation>La opción de subida %1 tiene más de %2 caracteres: escribe una más corta en «Subida de fotos…»</translation>
    </message>
</context>
<context>
    <name>UploadSettingsDialog</name>
    <message>
        <source>Picture Upload</source>
        <translation>Subida de fotos</translation>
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
        <translation>https://example.org/remote.php/dav/files/yo, o host:puerto para SFTP</translation>
    </message>
    <message>
        <source>ads</source>
        <translation>anuncios</translation>
    </message>
    <message>
        <source>https://example.org/pictures/ads</source>
        <translation>https://example.org/fotos/anuncios</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Carpeta:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Public address:</source>
        <translation>Dirección pú&amp;blica:</translation>
    </message>
    <message>
        <source>Fill in the server, the user name and the public address first</source>
        <translation>Rellena primero el servidor, el nombre de usuario y la dirección pública</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Probando…</translation>
    </message>
    <message>
        <source>The test file %1 could not be removed again: %2</source>
        <translation>No se ha podido quitar después el archivo de prueba %1: %2</translation>
    </message>
    <message>
        <source>The test worked: a file was uploaded, seen at the public address and removed again.</source>
        <translation>La prueba ha funcionado: se ha subido un archivo, se ha visto en la dirección pública y se ha vuelto a quitar.</translation>
    </message>
</context>
<context>
    <name>UploadSettingsFile</name>
    <message>
        <source>The upload settings could not be saved in %1</source>
        <translation>No se ha podido guardar la configuración de subida en %1</translation>
    </message>
</context>
<context>
    <name>WaitingAdsFormat</name>
    <message>
        <source>it is not a list of ads waiting for the history of this version of Plakaro</source>
        <translation>no es una lista de anuncios pendientes de pasar al historial de esta versión de Plakaro</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <source>not a web address</source>
        <translation>no es una dirección web</translation>
    </message>
</context>
<context>
    <name>WebDavTransfer</name>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>Ha fallado la conexión segura con %1: %2</translation>
    </message>
    <message>
        <source>The server did not accept the user name or password for %1</source>
        <translation>El servidor no ha aceptado el nombre de usuario o la contraseña para %1</translation>
    </message>
    <message>
        <source>The server at %1 stopped answering</source>
        <translation>El servidor de %1 ha dejado de responder</translation>
    </message>
    <message>
        <source>The server answered %1 %2 for %3</source>
        <translation>El servidor respondió %1 %2 para %3</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <translation>No se ha podido conectar con %1: %2</translation>
    </message>
</context>
</TS>
