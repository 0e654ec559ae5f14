<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutPanel</name>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Von %1</translation>
    </message>
    <message>
        <source>Copyright © %1-%2 (%3)</source>
        <translation>Copyright © %1-%2 (%3)</translation>
    </message>
</context>
<context>
    <name>BoundedXmlText</name>
    <message>
        <source>a tag is longer than %1 bytes</source>
        <translation>ein Tag ist länger als %1 Byte</translation>
    </message>
</context>
<context>
    <name>ChannelChecklist</name>
    <message>
        <source>Filter %1</source>
        <translation>%1 filtern</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <translation>&amp;Keine auswählen</translation>
    </message>
</context>
<context>
    <name>ChannelChoice</name>
    <message>
        <source>Your choice of channels in %1 cannot be read (%2). Every channel is shown until you choose them again.</source>
        <translation>Ihre Senderauswahl in %1 ist nicht lesbar (%2). Alle Sender werden gezeigt, bis Sie erneut auswählen.</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>no list of channels</source>
        <translation>keine Senderliste</translation>
    </message>
    <message>
        <source>a channel without an id</source>
        <translation>ein Sender ohne Kennung</translation>
    </message>
</context>
<context>
    <name>ChannelsDialog</name>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>&amp;Ticked channels are shown in the guide, favourites (★) first.</source>
        <translation>&amp;Angekreuzte Sender erscheinen in der Programmzeitschrift, Favoriten (★) zuerst.</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Senderliste</translation>
    </message>
    <message>
        <source>Space shows or hides the channel; Alt+Up and Alt+Down move it</source>
        <translation>Leertaste zeigt oder verbirgt den Sender; Alt+Nach-oben und Alt+Nach-unten verschieben ihn</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <translation>&amp;Favorit</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Favourites come first in the guide</source>
        <translation>Favoriten stehen in der Programmzeitschrift zuerst</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Nach-oben</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation>Alt+Nach-unten</translation>
    </message>
    <message>
        <source>Show channels &amp;new in later guides</source>
        <translation>&amp;Neue Sender späterer Programme zeigen</translation>
    </message>
    <message>
        <source>Show channels new in later guides</source>
        <translation>Neue Sender späterer Programme zeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tick at least one channel: the guide would show none.</source>
        <translation>Kreuzen Sie mindestens einen Sender an: Sonst zeigt die Programmzeitschrift keinen.</translation>
    </message>
    <message>
        <source>%1, favourite</source>
        <translation>%1, Favorit</translation>
    </message>
</context>
<context>
    <name>ClearAction</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--import takes one file.</source>
        <translation>--import nimmt genau eine Datei.</translation>
    </message>
    <message>
        <source>--import needs a file name.</source>
        <translation>--import braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the name and version and exit.</source>
        <translation>Name und Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Import a TV guide file (XMLTV, plain or .gz).</source>
        <translation>Eine Programmdatei einlesen (XMLTV, unkomprimiert oder .gz).</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Aufruf: %1 [OPTION]...</translation>
    </message>
    <message>
        <source>Reminds you of the TV shows you want to watch, from the notification area.</source>
        <translation>Erinnert aus dem Infobereich an die Fernsehsendungen, die Sie sehen möchten.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -style, are passed on to Qt.</source>
        <translation>Die Optionen von Qt, etwa -platform und -style, werden an Qt weitergegeben.</translation>
    </message>
</context>
<context>
    <name>ConfigStage</name>
    <message>
        <source>The grabber&apos;s set-up stage &quot;%1&quot; is not a configuration stage.</source>
        <translation>Der Einrichtungsschritt „%1“ des Grabbers ist kein Konfigurationsschritt.</translation>
    </message>
    <message>
        <source>The grabber asked a question without a usable name.</source>
        <translation>Der Grabber hat eine Frage ohne brauchbaren Namen gestellt.</translation>
    </message>
    <message>
        <source>The grabber&apos;s set-up stage &quot;%1&quot; could not be read: %2</source>
        <translation>Der Einrichtungsschritt „%1“ des Grabbers ist nicht lesbar: %2</translation>
    </message>
    <message>
        <source>The grabber&apos;s set-up stage &quot;%1&quot; does not say what comes next.</source>
        <translation>Der Einrichtungsschritt „%1“ des Grabbers sagt nicht, was als Nächstes kommt.</translation>
    </message>
    <message>
        <source>The answer to &quot;%1&quot; cannot hold a line break.</source>
        <translation>Die Antwort auf „%1“ darf keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>The answer to &quot;%1&quot; cannot hold &apos;#&apos; or begin or end with a space.</source>
        <translation>Die Antwort auf „%1“ darf kein „#“ enthalten und nicht mit einem Leerzeichen beginnen oder enden.</translation>
    </message>
    <message>
        <source>Choose one of the answers to &quot;%1&quot;.</source>
        <translation>Wählen Sie eine der Antworten auf „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the answers to &quot;%2&quot;.</source>
        <translation>„%1“ ist keine der Antworten auf „%2“.</translation>
    </message>
</context>
<context>
    <name>DetailsText</name>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source> to %1 (%2)</source>
        <translation> bis %1 (%2)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Reminder set</source>
        <translation>Erinnerung gesetzt</translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>Keine Erinnerung</translation>
    </message>
</context>
<context>
    <name>EditReminderPanel</name>
    <message>
        <source>The stored value cannot be read; please set it.</source>
        <translation>Der gespeicherte Wert ist nicht lesbar; bitte neu setzen.</translation>
    </message>
    <message>
        <source>Name of the Show</source>
        <translation>Name der Sendung</translation>
    </message>
    <message>
        <source>Channel Name/No.</source>
        <translation>Sendername/-nummer</translation>
    </message>
    <message>
        <source>Duration Time</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Starting Time</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>The reminder could not be read.

%1</source>
        <translation>Die Erinnerung konnte nicht gelesen werden.

%1</translation>
    </message>
    <message>
        <source>This reminder no longer exists.</source>
        <translation>Diese Erinnerung gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>No reminder is loaded, so nothing was saved.</source>
        <translation>Es ist keine Erinnerung geladen, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The stored duration cannot be read. Please set the Duration Time!</source>
        <translation>Die gespeicherte Dauer ist nicht lesbar. Bitte setzen Sie die Dauer!</translation>
    </message>
    <message>
        <source>The stored starting time cannot be read. Please set the Starting Time!</source>
        <translation>Der gespeicherte Beginn ist nicht lesbar. Bitte setzen Sie den Beginn!</translation>
    </message>
    <message>
        <source>The reminder could not be saved.

%1</source>
        <translation>Die Erinnerung konnte nicht gespeichert werden.

%1</translation>
    </message>
    <message>
        <source>Edit Reminder</source>
        <translation>Erinnerung bearbeiten</translation>
    </message>
</context>
<context>
    <name>FetchFailureBar</name>
    <message>
        <source>Listing source...</source>
        <translation>Programmquelle...</translation>
    </message>
    <message>
        <source>Choose or set up the program that fetches the TV listing</source>
        <translation>Den Grabber wählen oder einrichten, der das TV-Programm abruft</translation>
    </message>
    <message>
        <source>TV listing not fetched: %1</source>
        <translation>TV-Programm nicht abgerufen: %1</translation>
    </message>
</context>
<context>
    <name>FollowStore</name>
    <message>
        <source>The reminder database rejected a statement about followed series: %1</source>
        <translation>Die Erinnerungsdatenbank hat eine Anweisung zu verfolgten Serien abgelehnt: %1</translation>
    </message>
    <message>
        <source>Please enter the title of the show to follow!</source>
        <translation>Bitte geben Sie den Titel der Sendung ein, die Sie verfolgen möchten!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already followed.</source>
        <translation>„%1“ wird bereits verfolgt.</translation>
    </message>
    <message>
        <source>That series is no longer followed; nothing was changed.</source>
        <translation>Diese Serie wird nicht mehr verfolgt; es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>FrequencyLine</name>
    <message>
        <source>(no date)</source>
        <translation>(kein Datum)</translation>
    </message>
    <message>
        <source>Just Once on %1</source>
        <translation>Einmalig am %1</translation>
    </message>
</context>
<context>
    <name>GrabberFetch</name>
    <message>
        <source>%1 was ended after running for longer than %2 minutes.</source>
        <translation>%1 wurde beendet, nachdem es länger als %2 Minuten lief.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>%1 is no longer installed (%2 is gone).</source>
        <translation>%1 ist nicht mehr installiert (%2 fehlt).</translation>
    </message>
    <message>
        <source>%1 failed (exit status %2).%3</source>
        <translation>%1 ist fehlgeschlagen (Rückgabewert %2).%3</translation>
    </message>
    <message>
        <source>%1 wrote no listing.%2</source>
        <translation>%1 hat kein Programm geschrieben.%2</translation>
    </message>
</context>
<context>
    <name>GrabberFinder</name>
    <message>
        <source>It did not answer in time.</source>
        <translation>Er hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>It could not be started.</source>
        <translation>Er konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>It failed to describe itself.</source>
        <translation>Er konnte sich nicht beschreiben.</translation>
    </message>
    <message>
        <source>It failed to describe itself: %1</source>
        <translation>Er konnte sich nicht beschreiben: %1</translation>
    </message>
    <message>
        <source>It does not take the usual grabber options.</source>
        <translation>Er versteht die üblichen Grabber-Optionen nicht.</translation>
    </message>
</context>
<context>
    <name>GrabberSetup</name>
    <message>
        <source>The configuration could not be written to %1.</source>
        <translation>Die Konfiguration konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The terminal window (%1) could not be opened to set up %2.</source>
        <translation>Das Terminalfenster (%1) zum Einrichten von %2 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 did not answer its set-up stage &quot;%2&quot; in time.</source>
        <translation>%1 hat den Einrichtungsschritt „%2“ nicht rechtzeitig beantwortet.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>%1 failed at its set-up stage &quot;%2&quot;.%3</source>
        <translation>%1 ist beim Einrichtungsschritt „%2“ fehlgeschlagen.%3</translation>
    </message>
    <message>
        <source>The set-up of %1 in the terminal window ended without a configuration.</source>
        <translation>Die Einrichtung von %1 im Terminalfenster endete ohne Konfiguration.</translation>
    </message>
    <message>
        <source>The configuration could not be put in place at %1.</source>
        <translation>Die Konfiguration konnte nicht unter %1 abgelegt werden.</translation>
    </message>
</context>
<context>
    <name>GuideStream</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the decompressor could not be started</source>
        <translation>das Entpacken konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>reading was cancelled</source>
        <translation>das Lesen wurde abgebrochen</translation>
    </message>
    <message>
        <source>the compressed data is damaged</source>
        <translation>die komprimierten Daten sind beschädigt</translation>
    </message>
    <message>
        <source>there is not enough memory to decompress it</source>
        <translation>es ist nicht genug Speicher zum Entpacken frei</translation>
    </message>
    <message>
        <source>the compressed file ends early (it is truncated)</source>
        <translation>die komprimierte Datei endet zu früh (sie ist abgeschnitten)</translation>
    </message>
</context>
<context>
    <name>GuideView</name>
    <message>
        <source>%1, %2, %3 to %4</source>
        <translation>%1, %2, %3 bis %4</translation>
    </message>
    <message>
        <source>, reminder set</source>
        <translation>, Erinnerung gesetzt</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>TV Guide</source>
        <translation>Programmzeitschrift</translation>
    </message>
    <message>
        <source>on %1 at %2</source>
        <translation>am %1 um %2</translation>
    </message>
    <message>
        <source>every %1 at %2</source>
        <translation>jeden %1 um %2</translation>
    </message>
    <message>
        <source>Programme details</source>
        <translation>Details der Sendung</translation>
    </message>
    <message>
        <source>&amp;Now and next</source>
        <translation>Jetzt und &amp;danach</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>No&amp;w</source>
        <translation>&amp;Jetzt</translation>
    </message>
    <message>
        <source>Today, scrolled to the current time</source>
        <translation>Heute, zur aktuellen Uhrzeit geblättert</translation>
    </message>
    <message>
        <source>&amp;Tonight</source>
        <translation>&amp;Heute Abend</translation>
    </message>
    <message>
        <source>Today from 20:00</source>
        <translation>Heute ab 20:00</translation>
    </message>
    <message>
        <source>&amp;Day timeline</source>
        <translation>&amp;Tagesübersicht</translation>
    </message>
    <message>
        <source>&amp;Remind me</source>
        <translation>&amp;Erinnern</translation>
    </message>
    <message>
        <source>A reminder for this programme; on a marked one, remove its reminder</source>
        <translation>Eine Erinnerung an diese Sendung; bei einer markierten wird ihre Erinnerung entfernt</translation>
    </message>
    <message>
        <source>Every w&amp;eek</source>
        <translation>&amp;Wöchentlich</translation>
    </message>
    <message>
        <source>A weekly reminder on this weekday at this time</source>
        <translation>Eine wöchentliche Erinnerung an diesem Wochentag zu dieser Zeit</translation>
    </message>
    <message>
        <source>F&amp;ollow</source>
        <translation>&amp;Verfolgen</translation>
    </message>
    <message>
        <source>Remind me of every coming programme with this title on this channel</source>
        <translation>An jede kommende Sendung mit diesem Titel auf diesem Sender erinnern</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Undo Remove</source>
        <translation>Entfernen rückgängig</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&lt;p&gt;No programme selected.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Keine Sendung ausgewählt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>A reminder is already set for &quot;%1&quot; %2.

Remove that reminder?</source>
        <translation>Für „%1“ ist bereits eine Erinnerung gesetzt, %2.

Diese Erinnerung entfernen?</translation>
    </message>
    <message>
        <source>Removed the reminder for &quot;%1&quot;. Undo with Ctrl+Z</source>
        <translation>Erinnerung an „%1“ entfernt. Rückgängig mit Strg+Z</translation>
    </message>
    <message>
        <source>The reminder could not be put back.

%1</source>
        <translation>Die Erinnerung konnte nicht wiederhergestellt werden.

%1</translation>
    </message>
    <message numerus="yes">
        <source>Put back %n reminders.</source>
        <translation>
            <numerusform>%n Erinnerung wiederhergestellt.</numerusform>
            <numerusform>%n Erinnerungen wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suche</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>C&amp;hannels...</source>
        <translation>Se&amp;nder...</translation>
    </message>
    <message>
        <source>Choose the channels the guide shows, and their order</source>
        <translation>Die Sender der Programmzeitschrift und ihre Reihenfolge wählen</translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation>&amp;Programmzeitschrift</translation>
    </message>
    <message>
        <source>&amp;Channels...</source>
        <translation>&amp;Sender...</translation>
    </message>
    <message>
        <source>Your choice of channels could not be saved to %1. The guide shows the channels as before.</source>
        <translation>Ihre Senderauswahl konnte nicht in %1 gespeichert werden. Die Programmzeitschrift zeigt die Sender wie bisher.</translation>
    </message>
    <message>
        <source>Channels chosen: the guide shows %1 of %2.</source>
        <translation>Sender gewählt: Die Programmzeitschrift zeigt %1 von %2.</translation>
    </message>
    <message>
        <source>The new channels could not be added to your choice in %1.</source>
        <translation>Die neuen Sender konnten Ihrer Auswahl in %1 nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Da&amp;y:</source>
        <translation>Ta&amp;g:</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>The listing &quot;%1&quot; cannot be read: %2</source>
        <translation>Das Programm „%1“ ist nicht lesbar: %2</translation>
    </message>
</context>
<context>
    <name>ListingCells</name>
    <message>
        <source>The listing &quot;%1&quot; cannot be read: %2</source>
        <translation>Das Programm „%1“ ist nicht lesbar: %2</translation>
    </message>
</context>
<context>
    <name>ListingImport</name>
    <message>
        <source>The listing folder &quot;%1&quot; cannot be created.</source>
        <translation>Der Programmordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The TV listing &quot;%1&quot; cannot be read: %2.</source>
        <translation>Das TV-Programm „%1“ ist nicht lesbar: %2.</translation>
    </message>
    <message>
        <source>The listing cannot be written in &quot;%1&quot;: %2.</source>
        <translation>Das Programm kann nicht in „%1“ geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The TV listing &quot;%1&quot; holds no programmes%2; the listing you had is kept.</source>
        <translation>Das TV-Programm „%1“ enthält keine Sendungen%2; das bisherige Programm bleibt erhalten.</translation>
    </message>
    <message>
        <source> dated within a year back and two years ahead</source>
        <translation> zwischen einem Jahr zurück und zwei Jahren voraus</translation>
    </message>
    <message>
        <source>Overlong texts were cut (names at %1 characters, descriptions at %2).</source>
        <translation>Überlange Texte wurden gekürzt (Namen auf %1 Zeichen, Beschreibungen auf %2).</translation>
    </message>
    <message>
        <source>The listing could not be written to &quot;%1&quot;: %2</source>
        <translation>Das Programm konnte nicht nach „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The new listing could not be put in place of &quot;%1&quot;: %2.</source>
        <translation>Das neue Programm konnte nicht an die Stelle von „%1“ treten: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln programmes dated more than a year back or two years ahead were left out.</source>
        <translation>
            <numerusform>%Ln Sendung mehr als ein Jahr zurück oder zwei Jahre voraus wurde ausgelassen.</numerusform>
            <numerusform>%Ln Sendungen mehr als ein Jahr zurück oder zwei Jahre voraus wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln programmes beyond %1 programmes or %2 channels were left out.</source>
        <translation>
            <numerusform>%Ln Sendung über %1 Sendungen oder %2 Sender hinaus wurde ausgelassen.</numerusform>
            <numerusform>%Ln Sendungen über %1 Sendungen oder %2 Sender hinaus wurden ausgelassen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListingImporter</name>
    <message>
        <source>The TV listing &quot;%1&quot; could not be imported: %2</source>
        <translation>Das TV-Programm „%1“ konnte nicht eingelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>ListingResults</name>
    <message>
        <source>1 programme</source>
        <translation>1 Sendung</translation>
    </message>
    <message numerus="yes">
        <source>%Ln programmes</source>
        <translation>
            <numerusform>%Ln Sendung</numerusform>
            <numerusform>%Ln Sendungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Episode</source>
        <translation>Folge</translation>
    </message>
</context>
<context>
    <name>ListingSource</name>
    <message>
        <source>A listing fetch is already running.</source>
        <translation>Ein Programmabruf läuft bereits.</translation>
    </message>
    <message>
        <source>No grabber is chosen as the listing source.</source>
        <translation>Als Programmquelle ist kein Grabber gewählt.</translation>
    </message>
    <message>
        <source>%1 is not set up yet.</source>
        <translation>%1 ist noch nicht eingerichtet.</translation>
    </message>
    <message>
        <source>The listing the grabber wrote could not be read: %1</source>
        <translation>Das vom Grabber geschriebene Programm ist nicht lesbar: %1</translation>
    </message>
</context>
<context>
    <name>ListingSourceDialog</name>
    <message>
        <source>Listing source</source>
        <translation>Programmquelle</translation>
    </message>
    <message>
        <source>%1 (%2): cannot be used</source>
        <translation>%1 (%2): nicht verwendbar</translation>
    </message>
    <message>
        <source>Listing Source</source>
        <translation>Programmquelle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>A guide file I keep up to date</source>
        <translation>Eine Programmdatei, die ich aktuell halte</translation>
    </message>
    <message>
        <source>Guide file</source>
        <translation>Programmdatei</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>Aus&amp;wählen...</translation>
    </message>
    <message>
        <source>Choose guide file</source>
        <translation>Programmdatei wählen</translation>
    </message>
    <message>
        <source>&amp;Set up...</source>
        <translation>&amp;Einrichten...</translation>
    </message>
    <message>
        <source>Days to fetch</source>
        <translation>Abzurufende Tage</translation>
    </message>
    <message>
        <source>Fetch daily at</source>
        <translation>Täglich abrufen um</translation>
    </message>
    <message>
        <source>&amp;Refresh now</source>
        <translation>&amp;Jetzt abrufen</translation>
    </message>
    <message>
        <source>Fetch progress</source>
        <translation>Fortschritt des Abrufs</translation>
    </message>
    <message>
        <source>&amp;Cancel fetch</source>
        <translation>Abruf a&amp;bbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Listing source:</source>
        <translation>&amp;Programmquelle:</translation>
    </message>
    <message>
        <source>Fetching</source>
        <translation>Abruf</translation>
    </message>
    <message>
        <source>&amp;Days to fetch:</source>
        <translation>Abzurufende &amp;Tage:</translation>
    </message>
    <message>
        <source>Fetch daily &amp;at:</source>
        <translation>Täglich abrufen &amp;um:</translation>
    </message>
    <message>
        <source>TV guides (*.xml *.xmltv *.gz);;All files (*)</source>
        <translation>Programmdateien (*.xml *.xmltv *.gz);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Asking %1 for its questions...</source>
        <translation>%1 wird nach seinen Fragen gefragt...</translation>
    </message>
    <message>
        <source>Answer the questions of %1 in the terminal window; Showbell waits until it is closed.</source>
        <translation>Beantworten Sie die Fragen von %1 im Terminalfenster; Showbell wartet, bis es geschlossen ist.</translation>
    </message>
    <message>
        <source>Set-up cancelled; the previous set-up, if any, is kept.</source>
        <translation>Einrichtung abgebrochen; eine vorherige Einrichtung bleibt erhalten.</translation>
    </message>
    <message>
        <source>The grabber could not be set up; the previous set-up, if any, is kept.

%1</source>
        <translation>Der Grabber konnte nicht eingerichtet werden; eine vorherige Einrichtung bleibt erhalten.

%1</translation>
    </message>
    <message>
        <source>Fetching the listing from %1...</source>
        <translation>Das Programm wird von %1 abgerufen...</translation>
    </message>
    <message>
        <source>The listing was fetched at %1.</source>
        <translation>Das Programm wurde um %1 abgerufen.</translation>
    </message>
    <message>
        <source>Fetch cancelled; the listing is as it was.</source>
        <translation>Abruf abgebrochen; das Programm ist unverändert.</translation>
    </message>
    <message>
        <source>The listing is as it was. %1</source>
        <translation>Das Programm ist unverändert. %1</translation>
    </message>
    <message>
        <source>No listing comes in by itself; import a guide in the TV listing.</source>
        <translation>Es kommt kein Programm von selbst; lesen Sie eine Programmdatei in der Ansicht „TV-Programm“ ein.</translation>
    </message>
    <message>
        <source>Choose the guide file: Showbell imports it whenever it changes.</source>
        <translation>Wählen Sie die Programmdatei: Showbell liest sie bei jeder Änderung ein.</translation>
    </message>
    <message>
        <source>Showbell imports the guide file whenever it changes.</source>
        <translation>Showbell liest die Programmdatei bei jeder Änderung ein.</translation>
    </message>
    <message>
        <source>%1 is set up.</source>
        <translation>%1 ist eingerichtet.</translation>
    </message>
    <message>
        <source>%1 is not set up yet: press Set up.</source>
        <translation>%1 ist noch nicht eingerichtet: Klicken Sie auf „Einrichten“.</translation>
    </message>
    <message>
        <source> Last fetched %1.</source>
        <translation> Zuletzt abgerufen %1.</translation>
    </message>
    <message>
        <source> Looking for other grabbers...</source>
        <translation> Weitere Grabber werden gesucht...</translation>
    </message>
    <message>
        <source>The last fetch failed: %1</source>
        <translation>Der letzte Abruf ist fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>ListingWriter</name>
    <message>
        <source>The guide has more than %1 programmes starting at the same time.</source>
        <translation>Das Programm hat mehr als %1 Sendungen mit demselben Beginn.</translation>
    </message>
</context>
<context>
    <name>MainToolbar</name>
    <message>
        <source>View Reminders</source>
        <translation>Erinnerungen anzeigen</translation>
    </message>
    <message>
        <source>Todays Reminders</source>
        <translation>Heutige Erinnerungen</translation>
    </message>
    <message>
        <source>All Reminders</source>
        <translation>Alle Erinnerungen</translation>
    </message>
    <message>
        <source>Import TV Listing...</source>
        <translation>TV-Programm einlesen...</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Programmzeitschrift</translation>
    </message>
    <message>
        <source>Remove past reminders</source>
        <translation>Vergangene Erinnerungen entfernen</translation>
    </message>
    <message>
        <source>Create new reminder</source>
        <translation>Neue Erinnerung anlegen</translation>
    </message>
    <message>
        <source>About this application</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Program Options...</source>
        <translation>Einstellungen...</translation>
    </message>
</context>
<context>
    <name>MergedList</name>
    <message>
        <source>(no date)</source>
        <translation>(kein Datum)</translation>
    </message>
    <message>
        <source>There is no reminder list called &quot;%1&quot;.</source>
        <translation>Es gibt keine Erinnerungsliste namens „%1“.</translation>
    </message>
    <message>
        <source>The reminder list cannot be sorted by &quot;%1&quot;.</source>
        <translation>Die Erinnerungsliste kann nicht nach „%1“ sortiert werden.</translation>
    </message>
    <message>
        <source>%1&apos;s</source>
        <extracomment>The weekdays a weekly reminder is on (&quot;Mon, Wed&quot;), as the list shows them.</extracomment>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>MinuteLoop</name>
    <message>
        <source>Reminders are paused: another program is using the reminder file.</source>
        <translation>Erinnerungen angehalten: Ein anderes Programm benutzt die Erinnerungsdatei.</translation>
    </message>
    <message>
        <source>Reminders are paused: the reminder file cannot be read.</source>
        <translation>Erinnerungen angehalten: Die Erinnerungsdatei ist nicht lesbar.</translation>
    </message>
    <message>
        <source>No more shows today</source>
        <translation>Heute keine Sendungen mehr</translation>
    </message>
    <message>
        <source>Next show in 1 minute</source>
        <translation>Nächste Sendung in 1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>Next show in %n minutes</source>
        <translation>
            <numerusform>Nächste Sendung in %n Minute</numerusform>
            <numerusform>Nächste Sendung in %n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewReminderPanel</name>
    <message>
        <source>Name of the Show</source>
        <translation>Name der Sendung</translation>
    </message>
    <message>
        <source>Channel Name/No.</source>
        <translation>Sendername/-nummer</translation>
    </message>
    <message>
        <source>Duration Time</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Just Once</source>
        <translation>Einmal</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentl.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Select the date:</source>
        <translation>Datum wählen:</translation>
    </message>
    <message>
        <source>Starting Time:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <source>The reminder database is not open, so nothing was saved.</source>
        <translation>Die Erinnerungsdatenbank ist nicht geöffnet, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The reminder could not be saved.

%1</source>
        <translation>Die Erinnerung konnte nicht gespeichert werden.

%1</translation>
    </message>
    <message>
        <source>New Reminder</source>
        <translation>Neue Erinnerung</translation>
    </message>
</context>
<context>
    <name>NextShow</name>
    <message>
        <source>in 1 minute</source>
        <translation>in 1 Minute</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3, %4</source>
        <translation>Als Nächstes: %1, %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>in %n Minute</numerusform>
            <numerusform>in %n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NowNextView</name>
    <message>
        <source>Now and next</source>
        <translation>Jetzt und danach</translation>
    </message>
    <message numerus="yes">
        <source>, on now, %n minutes left</source>
        <translation>
            <numerusform>, läuft gerade, noch %n Minute</numerusform>
            <numerusform>, läuft gerade, noch %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min left</source>
        <translation>noch %1 Min.</translation>
    </message>
</context>
<context>
    <name>PanelStack</name>
    <message>
        <source> Todays Reminders </source>
        <translation> Heutige Erinnerungen </translation>
    </message>
    <message>
        <source> New Reminder </source>
        <translation> Neue Erinnerung </translation>
    </message>
    <message>
        <source> Edit Listng </source>
        <translation> Erinnerung bearbeiten </translation>
    </message>
    <message>
        <source> Settings </source>
        <translation> Einstellungen </translation>
    </message>
    <message>
        <source> About ...</source>
        <translation> Über ...</translation>
    </message>
    <message>
        <source> TV Listing </source>
        <translation> TV-Programm </translation>
    </message>
</context>
<context>
    <name>PopUpMessages</name>
    <message>
        <source>+%1 more</source>
        <translation>+%1 weitere</translation>
    </message>
</context>
<context>
    <name>PreviewButton</name>
    <message>
        <source>Preview sound</source>
        <translation>Klang anhören</translation>
    </message>
</context>
<context>
    <name>ProgrammeReminders</name>
    <message>
        <source>This programme has no title to remind you of.</source>
        <translation>Diese Sendung hat keinen Titel, an den erinnert werden könnte.</translation>
    </message>
    <message>
        <source>The guide does not say when &quot;%1&quot; ends, so its length is unknown.</source>
        <translation>Das Programm nennt kein Ende von „%1“, daher ist die Dauer unbekannt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no length in the guide.</source>
        <translation>„%1“ hat im Programm keine Dauer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lasts a day or more, which a reminder cannot hold.</source>
        <translation>„%1“ dauert einen Tag oder länger, das kann eine Erinnerung nicht fassen.</translation>
    </message>
    <message>
        <source>You can be reminded at most %1 minutes (one day) before the show!</source>
        <translation>Sie können höchstens %1 Minuten (einen Tag) vor der Sendung erinnert werden!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on %2 at %3 already has a %4 reminder, %5 minutes ahead; no second one was made.</source>
        <translation>„%1“ am %2 um %3 hat bereits eine %4 Erinnerung, %5 Minuten vorher; es wurde keine zweite angelegt.</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>wöchentliche</translation>
    </message>
    <message>
        <source>one-off</source>
        <translation>einmalige</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has already started.</source>
        <translation>„%1“ hat bereits begonnen.</translation>
    </message>
</context>
<context>
    <name>RemindSoundBlock</name>
    <message>
        <source>Remind me</source>
        <translation>Erinnern</translation>
    </message>
    <message>
        <source>minutes before begining.</source>
        <translation>Minuten vor Beginn.</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Klang abspielen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
</context>
<context>
    <name>ReminderListModel</name>
    <message>
        <source>Starts</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>Sendung</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Sender</translation>
    </message>
</context>
<context>
    <name>ReminderListPanel</name>
    <message>
        <source>&amp;Edit Selected</source>
        <translation>Auswahl &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Remove  Selected</source>
        <translation>Auswahl &amp;entfernen</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>There is no reminder list called &quot;%1&quot;.</source>
        <translation>Es gibt keine Erinnerungsliste namens „%1“.</translation>
    </message>
    <message>
        <source>The reminder list cannot be sorted by &quot;%1&quot;.</source>
        <translation>Die Erinnerungsliste kann nicht nach „%1“ sortiert werden.</translation>
    </message>
    <message>
        <source> Todays Reminders </source>
        <translation> Heutige Erinnerungen </translation>
    </message>
    <message>
        <source> All Reminders... </source>
        <translation> Alle Erinnerungen... </translation>
    </message>
    <message>
        <source>Removed %1. Undo with Ctrl+Z</source>
        <translation>%1 entfernt. Rückgängig mit Strg+Z</translation>
    </message>
    <message>
        <source>The reminder could not be put back.

%1</source>
        <translation>Die Erinnerung konnte nicht wiederhergestellt werden.

%1</translation>
    </message>
    <message>
        <source>The list could not be refreshed: %1</source>
        <translation>Die Liste konnte nicht aktualisiert werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>Put back %n reminders.</source>
        <translation>
            <numerusform>%n Erinnerung wiederhergestellt.</numerusform>
            <numerusform>%n Erinnerungen wiederhergestellt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderStore</name>
    <message>
        <source>The reminder database &quot;%1&quot; cannot be opened: %2</source>
        <translation>Die Erinnerungsdatenbank „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>another program is using the file and kept it locked while Showbell waited. Nothing was changed; try again when that program has finished with it.</source>
        <translation>ein anderes Programm benutzt die Datei und hielt sie gesperrt, während Showbell wartete. Es wurde nichts geändert; versuchen Sie es erneut, wenn dieses Programm fertig ist.</translation>
    </message>
    <message>
        <source>The %1 is not a valid time.</source>
        <translation>%1 ist keine gültige Zeit.</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>Der Beginn</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>Die Dauer</translation>
    </message>
    <message>
        <source>The reminder minutes cannot be negative (%1).</source>
        <translation>Die Minuten der Erinnerung können nicht negativ sein (%1).</translation>
    </message>
    <message>
        <source>The reminder database &quot;%1&quot; is busy: %2</source>
        <translation>Die Erinnerungsdatenbank „%1“ ist belegt: %2</translation>
    </message>
    <message>
        <source>The reminder database &quot;%1&quot; rejected a statement: %2</source>
        <translation>Die Erinnerungsdatenbank „%1“ hat eine Anweisung abgelehnt: %2</translation>
    </message>
    <message>
        <source>The reminder %1 of %2 no longer exists; nothing was saved.</source>
        <translation>Die Erinnerung %1 in %2 gibt es nicht mehr; es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>you may not create files there</source>
        <translation>Sie dürfen dort keine Dateien anlegen</translation>
    </message>
    <message>
        <source>the journal file that every change needs cannot be created in its folder &quot;%1&quot; (%2), so no change could be saved.</source>
        <translation>die Journaldatei, die jede Änderung braucht, kann in ihrem Ordner „%1“ nicht angelegt werden (%2), daher konnte keine Änderung gespeichert werden.</translation>
    </message>
    <message>
        <source>it is not a Showbell database (the table %1 is missing).</source>
        <translation>es ist keine Showbell-Datenbank (die Tabelle %1 fehlt).</translation>
    </message>
    <message>
        <source>the table %1 has no column %2, which Showbell needs.</source>
        <translation>der Tabelle %1 fehlt die Spalte %2, die Showbell braucht.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>the file cannot be read (permission denied).</source>
        <translation>die Datei ist nicht lesbar (keine Berechtigung).</translation>
    </message>
    <message>
        <source>the file cannot be written (permission denied).</source>
        <translation>die Datei ist nicht beschreibbar (keine Berechtigung).</translation>
    </message>
    <message>
        <source>the password is wrong or the file is not a Showbell database.</source>
        <translation>das Passwort ist falsch oder die Datei ist keine Showbell-Datenbank.</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be created.</source>
        <translation>ihr Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>the file cannot be created: %1</source>
        <translation>die Datei kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>no password is set, and the file is never kept unencrypted.</source>
        <translation>es ist kein Passwort gesetzt, und die Datei wird nie unverschlüsselt gespeichert.</translation>
    </message>
    <message>
        <source>its folder cannot be read (permission denied).</source>
        <translation>ihr Ordner ist nicht lesbar (keine Berechtigung).</translation>
    </message>
    <message>
        <source>The weekday %1 is not one of 0 (Monday) to 6 (Sunday).</source>
        <translation>Der Wochentag %1 liegt nicht zwischen 0 (Montag) und 6 (Sonntag).</translation>
    </message>
    <message>
        <source>The show&apos;s date is not a valid date.</source>
        <translation>Das Datum der Sendung ist kein gültiges Datum.</translation>
    </message>
    <message>
        <source>A weekly reminder needs at least one weekday.</source>
        <translation>Eine wöchentliche Erinnerung braucht mindestens einen Wochentag.</translation>
    </message>
</context>
<context>
    <name>SaveChecks</name>
    <message>
        <source>Please enter a name of the show first!</source>
        <translation>Bitte geben Sie zuerst den Namen der Sendung ein!</translation>
    </message>
    <message>
        <source>You can be reminded at most %1 minutes (one day) before the show!</source>
        <translation>Sie können höchstens %1 Minuten (einen Tag) vor der Sendung erinnert werden!</translation>
    </message>
    <message>
        <source>Please enter what channel its playing on!</source>
        <translation>Bitte geben Sie an, auf welchem Sender sie läuft!</translation>
    </message>
    <message>
        <source>The show must have Some duration!</source>
        <translation>Die Sendung muss eine Dauer haben!</translation>
    </message>
    <message>
        <source>Since you wish to be reminded, please select when!</source>
        <translation>Da Sie erinnert werden möchten, wählen Sie bitte, wann!</translation>
    </message>
    <message>
        <source>Select the sound you wish to play as reminder!</source>
        <translation>Wählen Sie den Klang für die Erinnerung!</translation>
    </message>
    <message>
        <source>Please tick at least one day the show is on!</source>
        <translation>Bitte kreuzen Sie mindestens einen Tag an, an dem die Sendung läuft!</translation>
    </message>
    <message>
        <source>Since you wish to be reminded, please enter how many minutes before!</source>
        <translation>Da Sie erinnert werden möchten, geben Sie bitte an, wie viele Minuten vorher!</translation>
    </message>
</context>
<context>
    <name>SaveMessage</name>
    <message>
        <source>no alert</source>
        <translation>kein Hinweis</translation>
    </message>
    <message>
        <source>alert now</source>
        <translation>Hinweis sofort</translation>
    </message>
    <message>
        <source>alert at %1 %2</source>
        <translation>Hinweis am %1 um %2</translation>
    </message>
    <message>
        <source>alert at %1</source>
        <translation>Hinweis um %1</translation>
    </message>
    <message>
        <source>Saved %1: </source>
        <extracomment>Followed by the show&apos;s day, date and time</extracomment>
        <translation>Gespeichert: %1, </translation>
    </message>
    <message>
        <source>, already begun: no alert</source>
        <translation>, schon begonnen: kein Hinweis</translation>
    </message>
    <message>
        <source>Saved %1, no alert: it has no time or day to come</source>
        <translation>Gespeichert: %1, kein Hinweis: Es folgt kein Termin mehr</translation>
    </message>
    <message>
        <source> (Ctrl+L lists all reminders)</source>
        <translation> (Strg+L zeigt alle Erinnerungen)</translation>
    </message>
    <message>
        <source>Following %1: no new reminders</source>
        <translation>%1 wird verfolgt: keine neuen Erinnerungen</translation>
    </message>
    <message>
        <source>Following %1: 1 reminder</source>
        <translation>%1 wird verfolgt: 1 Erinnerung</translation>
    </message>
    <message numerus="yes">
        <source>Following %1: %n reminders</source>
        <translation>
            <numerusform>%1 wird verfolgt: %n Erinnerung</numerusform>
            <numerusform>%1 wird verfolgt: %n Erinnerungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Following %1: 1 reminder, %2</source>
        <translation>%1 wird verfolgt: 1 Erinnerung, %2</translation>
    </message>
    <message numerus="yes">
        <source>Following %1: %n reminders, first %2</source>
        <translation>
            <numerusform>%1 wird verfolgt: %n Erinnerung, zuerst %2</numerusform>
            <numerusform>%1 wird verfolgt: %n Erinnerungen, die erste %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchView</name>
    <message>
        <source>%1, reminder set</source>
        <translation>%1, Erinnerung gesetzt</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>Su&amp;chen:</translation>
    </message>
    <message>
        <source>Search the guide</source>
        <translation>Programmzeitschrift durchsuchen</translation>
    </message>
    <message>
        <source>Words of the title, episode or channel</source>
        <translation>Wörter aus Titel, Folge oder Sender</translation>
    </message>
    <message>
        <source>Show ended &amp;programmes</source>
        <translation>&amp;Beendete Sendungen zeigen</translation>
    </message>
    <message>
        <source>Programmes found</source>
        <translation>Gefundene Sendungen</translation>
    </message>
    <message>
        <source>Not searched</source>
        <translation>Nicht gesucht</translation>
    </message>
    <message>
        <source>No listing</source>
        <translation>Kein Programm</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Auto-Run on Start up?</source>
        <translation>Beim Anmelden starten?</translation>
    </message>
    <message>
        <source>Auto start this application when you log in.</source>
        <translation>Dieses Programm startet, wenn Sie sich anmelden.</translation>
    </message>
    <message>
        <source>Minimize to System Tray on start?</source>
        <translation>Beim Start im Infobereich?</translation>
    </message>
    <message>
        <source>When Showbell starts minimize it to tray.</source>
        <translation>Showbell startet ausgeblendet im Infobereich.</translation>
    </message>
    <message>
        <source>Close ScreenSaver on events?</source>
        <translation>Bildschirmschoner beenden?</translation>
    </message>
    <message>
        <source>If screen saver is on when event is due for reminding, shut down the screen saver so that reminder is shown.</source>
        <translation>Läuft der Bildschirmschoner, wenn eine Erinnerung fällig ist, wird er beendet, damit die Erinnerung zu sehen ist.</translation>
    </message>
    <message>
        <source>Use desktop notifications</source>
        <translation>Benachrichtigungen des Desktops</translation>
    </message>
    <message>
        <source>Show reminders as the desktop&apos;s notifications instead of Showbell&apos;s own popups (always where those cannot be placed).</source>
        <translation>Erinnerungen als Benachrichtigungen des Desktops statt in Showbells eigenen Fenstern zeigen (immer dort, wo diese nicht platziert werden können).</translation>
    </message>
    <message>
        <source>Remove one-off reminders a week after their show</source>
        <translation>Einmalige Erinnerungen nach einer Woche entfernen</translation>
    </message>
    <message>
        <source>Once a day, one-off reminders whose show ended a week ago are removed (Ctrl+Z brings them back while Showbell runs).</source>
        <translation>Einmal am Tag werden einmalige Erinnerungen entfernt, deren Sendung vor einer Woche endete (Strg+Z holt sie zurück, solange Showbell läuft).</translation>
    </message>
    <message>
        <source>Listing s&amp;ource...</source>
        <translation>Programm&amp;quelle...</translation>
    </message>
    <message>
        <source>Choose listing source</source>
        <translation>Programmquelle wählen</translation>
    </message>
    <message>
        <source>Where the TV listing comes from: a guide file, or a grabber that Showbell sets up and runs every day.</source>
        <translation>Woher das TV-Programm kommt: aus einer Programmdatei oder von einem Grabber, den Showbell einrichtet und täglich ausführt.</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>TV listing reminders &amp;warn:</source>
        <translation>&amp;Vorlauf für TV-Programm-Erinnerungen:</translation>
    </message>
    <message>
        <source>Minutes of warning for reminders made from the TV listing and for followed series.</source>
        <translation>Wie viele Minuten vorher Erinnerungen aus dem TV-Programm und für verfolgte Serien melden.</translation>
    </message>
    <message>
        <source>(theme default)</source>
        <translation>(Vorgabe des Themas)</translation>
    </message>
    <message>
        <source>TV listing &amp;sound:</source>
        <translation>&amp;Klang:</translation>
    </message>
    <message>
        <source>The sound of reminders made from the TV listing.</source>
        <translation>Der Klang der Erinnerungen aus dem TV-Programm.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Watched TV &amp;listing:</source>
        <translation>Überwachte &amp;Datei:</translation>
    </message>
    <message>
        <source>A guide file that your grabber rewrites: Showbell imports it again whenever it changes.</source>
        <translation>Eine Programmdatei, die Ihr Grabber neu schreibt: Showbell liest sie bei jeder Änderung erneut ein.</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Wählen...</translation>
    </message>
    <message>
        <source>Choose watched TV listing</source>
        <translation>Überwachte Programmdatei wählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Stop watching TV listing</source>
        <translation>Programmdatei nicht mehr überwachen</translation>
    </message>
    <message>
        <source>Watched TV Listing</source>
        <translation>Überwachte Programmdatei</translation>
    </message>
    <message>
        <source>TV guides (*.xml *.xmltv *.gz);;All files (*)</source>
        <translation>Programmdateien (*.xml *.xmltv *.gz);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The setting could not be stored in &quot;%1&quot;.</source>
        <translation>Die Einstellung konnte nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Showbell could not be set to start when you log in.</source>
        <translation>Showbell konnte nicht für den Start beim Anmelden eingetragen werden.</translation>
    </message>
    <message>
        <source>Showbell could not be kept from starting when you log in.</source>
        <translation>Der Start von Showbell beim Anmelden konnte nicht abgeschaltet werden.</translation>
    </message>
</context>
<context>
    <name>ShowAlert</name>
    <message>
        <source>Channel: %1</source>
        <translation>Sender: %1</translation>
    </message>
    <message>
        <source>Starts: %1</source>
        <translation>Beginn: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Dauer: %1</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>starting now</source>
        <translation>beginnt jetzt</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>in 1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>in %n Minute</numerusform>
            <numerusform>in %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>started 1 minute ago</source>
        <translation>vor 1 Minute begonnen</translation>
    </message>
    <message numerus="yes">
        <source>started %n minutes ago</source>
        <translation>
            <numerusform>vor %n Minute begonnen</numerusform>
            <numerusform>vor %n Minuten begonnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Missed while away</source>
        <translation>Verpasst, während Sie weg waren</translation>
    </message>
</context>
<context>
    <name>SortHeader</name>
    <message>
        <source>%1 (sorted ascending)</source>
        <translation>%1 (aufsteigend sortiert)</translation>
    </message>
    <message>
        <source>%1 (sorted descending)</source>
        <translation>%1 (absteigend sortiert)</translation>
    </message>
    <message>
        <source>Sort after: %1</source>
        <translation>Sortieren nach: %1</translation>
    </message>
</context>
<context>
    <name>SqlCipherLibrary</name>
    <message>
        <source>The database engine cannot be loaded: %1</source>
        <translation>Die Datenbankbibliothek kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>The database engine %1 lacks %2.</source>
        <translation>Der Datenbankbibliothek %1 fehlt %2.</translation>
    </message>
</context>
<context>
    <name>SqlCipherStatement</name>
    <message>
        <source>the result has no column %1</source>
        <translation>das Ergebnis hat keine Spalte %1</translation>
    </message>
</context>
<context>
    <name>StageDialog</name>
    <message>
        <source>Set up %1</source>
        <translation>%1 einrichten</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertigstellen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Reminders paused (%1), </source>
        <translation>Erinnerungen angehalten (%1), </translation>
    </message>
</context>
<context>
    <name>StoredSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Showbell could not be set to start when you log in.</source>
        <translation>Showbell konnte nicht für den Start beim Anmelden eingetragen werden.</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Day timeline</source>
        <translation>Tagesübersicht</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Tray</source>
        <translation>Infobereich</translation>
    </message>
    <message>
        <source>Todays Reminders</source>
        <translation>Heutige Erinnerungen</translation>
    </message>
    <message>
        <source>All Reminders</source>
        <translation>Alle Erinnerungen</translation>
    </message>
    <message>
        <source>New Reminder</source>
        <translation>Neue Erinnerung</translation>
    </message>
    <message>
        <source>Configure Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Import TV Listing...</source>
        <translation>TV-Programm einlesen...</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Programmzeitschrift</translation>
    </message>
    <message>
        <source>Listing Source...</source>
        <translation>Programmquelle...</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Snooze all alerts (5 minutes)</source>
        <translation>Alle Hinweise später (5 Minuten)</translation>
    </message>
</context>
<context>
    <name>TvListingPanel</name>
    <message>
        <source>TV Listing</source>
        <translation>TV-Programm</translation>
    </message>
    <message>
        <source>new episodes only</source>
        <translation>nur neue Folgen</translation>
    </message>
    <message>
        <source>around %1</source>
        <translation>um %1</translation>
    </message>
    <message>
        <source>Skip programmes the guide marks as shown before, and episodes already reminded</source>
        <translation>Sendungen auslassen, die das Programm als Wiederholung kennzeichnet, und Folgen, an die schon erinnert wurde</translation>
    </message>
    <message>
        <source>Only programmes starting within an hour of the followed one&apos;s time of day</source>
        <translation>Nur Sendungen, die innerhalb einer Stunde um die Uhrzeit der verfolgten beginnen</translation>
    </message>
    <message>
        <source>Open TV &amp;Guide</source>
        <translation>Pro&amp;grammzeitschrift</translation>
    </message>
    <message>
        <source>Browse the listing: now and next, a day&apos;s timeline, details (Ctrl+G)</source>
        <translation>Im Programm blättern: Jetzt und danach, Tagesübersicht, Details (Strg+G)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>E&amp;inlesen...</translation>
    </message>
    <message>
        <source>Import a TV guide file (XMLTV, plain or .gz)</source>
        <translation>Eine Programmdatei einlesen (XMLTV, unkomprimiert oder .gz)</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Fortschritt des Einlesens</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel import</source>
        <translation>Einlesen abbrechen</translation>
    </message>
    <message>
        <source>Search title, episode or channel</source>
        <translation>Titel, Folge oder Sender suchen</translation>
    </message>
    <message>
        <source>Search programmes</source>
        <translation>Sendungen suchen</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>&amp;Remind me</source>
        <translation>&amp;Erinnern</translation>
    </message>
    <message>
        <source>A reminder for this programme</source>
        <translation>Eine Erinnerung an diese Sendung</translation>
    </message>
    <message>
        <source>Every &amp;week</source>
        <translation>&amp;Wöchentlich</translation>
    </message>
    <message>
        <source>A weekly reminder on this weekday at this time</source>
        <translation>Eine wöchentliche Erinnerung an diesem Wochentag zu dieser Zeit</translation>
    </message>
    <message>
        <source>F&amp;ollow</source>
        <translation>&amp;Verfolgen</translation>
    </message>
    <message>
        <source>Remind me of every coming programme with this title on this channel</source>
        <translation>An jede kommende Sendung mit diesem Titel auf diesem Sender erinnern</translation>
    </message>
    <message>
        <source>&amp;Programmes</source>
        <translation>&amp;Sendungen</translation>
    </message>
    <message>
        <source>Title of a series</source>
        <translation>Titel einer Serie</translation>
    </message>
    <message>
        <source>Title to follow</source>
        <translation>Zu verfolgender Titel</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Verfolgen</translation>
    </message>
    <message>
        <source>Follow title</source>
        <translation>Titel verfolgen</translation>
    </message>
    <message>
        <source>Followed series</source>
        <translation>Verfolgte Serien</translation>
    </message>
    <message>
        <source>&amp;Stop following</source>
        <translation>Verfolgen &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Followed series</source>
        <translation>Verfolgte Se&amp;rien</translation>
    </message>
    <message>
        <source>&amp;New episodes only</source>
        <translation>&amp;Nur neue Folgen</translation>
    </message>
    <message>
        <source>Around this &amp;time</source>
        <translation>Um diese &amp;Uhrzeit</translation>
    </message>
    <message>
        <source>Follow:</source>
        <translation>Verfolgen:</translation>
    </message>
    <message>
        <source>New &amp;episodes only</source>
        <translation>Nur neue &amp;Folgen</translation>
    </message>
    <message>
        <source>Aro&amp;und this time</source>
        <translation>Um diese Uhr&amp;zeit</translation>
    </message>
    <message>
        <source>The watched TV listing could not be imported. Showbell tries again when the file changes.

%1</source>
        <translation>Die überwachte Programmdatei konnte nicht eingelesen werden. Showbell versucht es erneut, wenn sich die Datei ändert.

%1</translation>
    </message>
    <message>
        <source>Import TV Listing</source>
        <translation>TV-Programm einlesen</translation>
    </message>
    <message>
        <source>TV guides (*.xml *.xmltv *.gz);;All files (*)</source>
        <translation>Programmdateien (*.xml *.xmltv *.gz);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>„%1“ wird eingelesen...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is imported next</source>
        <translation>„%1“ wird als Nächstes eingelesen</translation>
    </message>
    <message numerus="yes">
        <source>Imported %Ln programmes on %1 channels from &quot;%2&quot;.</source>
        <translation>
            <numerusform>%Ln Sendung auf %1 Sendern aus „%2“ eingelesen.</numerusform>
            <numerusform>%Ln Sendungen auf %1 Sendern aus „%2“ eingelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Followed series: %n reminders added, %1 moved.</source>
        <translation>
            <numerusform> Verfolgte Serien: %n Erinnerung hinzugefügt, %1 verschoben.</numerusform>
            <numerusform> Verfolgte Serien: %n Erinnerungen hinzugefügt, %1 verschoben.</numerusform>
        </translation>
    </message>
    <message>
        <source>The listing was imported, but the followed series could not be reminded.

%1</source>
        <translation>Das Programm wurde eingelesen, aber für die verfolgten Serien konnten keine Erinnerungen angelegt werden.

%1</translation>
    </message>
    <message>
        <source>Import of &quot;%1&quot; cancelled; the listing is as it was.</source>
        <translation>Einlesen von „%1“ abgebrochen; das Programm ist unverändert.</translation>
    </message>
    <message>
        <source>The TV listing could not be imported; the listing is as it was.

%1</source>
        <translation>Das TV-Programm konnte nicht eingelesen werden; das Programm ist unverändert.

%1</translation>
    </message>
    <message>
        <source>Any day</source>
        <translation>Jeder Tag</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Alle Sender</translation>
    </message>
    <message>
        <source>The listing could not be searched.</source>
        <translation>Das Programm konnte nicht durchsucht werden.</translation>
    </message>
    <message>
        <source>No listing</source>
        <translation>Kein Programm</translation>
    </message>
    <message>
        <source>%1

Remove that reminder?</source>
        <translation>%1

Diese Erinnerung entfernen?</translation>
    </message>
    <message>
        <source>Removed the reminder of &quot;%1&quot; on %2. Undo with Ctrl+Z.</source>
        <translation>Erinnerung an „%1“ am %2 entfernt. Rückgängig mit Strg+Z.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 to %3</source>
        <translation>„%1“: %2 auf %3</translation>
    </message>
    <message>
        <source>The guide moved programmes whose reminders you had changed. They keep your changes and take the new time:

%1</source>
        <translation>Das Programm hat Sendungen verschoben, deren Erinnerungen Sie geändert hatten. Sie behalten Ihre Änderungen und bekommen die neue Zeit:

%1</translation>
    </message>
    <message>
        <source>Type the title of the series to follow.</source>
        <translation>Geben Sie den Titel der Serie ein, die Sie verfolgen möchten.</translation>
    </message>
    <message numerus="yes">
        <source>Following &quot;%1&quot;: %n reminders added.</source>
        <translation>
            <numerusform>„%1“ wird verfolgt: %n Erinnerung hinzugefügt.</numerusform>
            <numerusform>„%1“ wird verfolgt: %n Erinnerungen hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n showings already had a reminder.</source>
        <translation>
            <numerusform> %n Ausstrahlung hatte bereits eine Erinnerung.</numerusform>
            <numerusform> %n Ausstrahlungen hatten bereits eine Erinnerung.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Changed &quot;%1&quot;: %n reminders added.</source>
        <translation>
            <numerusform>„%1“ geändert: %n Erinnerung hinzugefügt.</numerusform>
            <numerusform>„%1“ geändert: %n Erinnerungen hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>No longer following &quot;%1&quot;; its reminders stay.</source>
        <translation>„%1“ wird nicht mehr verfolgt; seine Erinnerungen bleiben.</translation>
    </message>
</context>
<context>
    <name>XmltvReader</name>
    <message>
        <source>The TV listing &quot;%1&quot; cannot be read: line %2: %3</source>
        <translation>Das TV-Programm „%1“ ist nicht lesbar: Zeile %2: %3</translation>
    </message>
    <message>
        <source>the file holds no guide.</source>
        <translation>die Datei enthält kein Programm.</translation>
    </message>
    <message>
        <source>this is not a TV guide in the XMLTV format (it starts with &lt;%1&gt;, not &lt;tv&gt;).</source>
        <translation>dies ist kein TV-Programm im XMLTV-Format (es beginnt mit &lt;%1&gt;, nicht mit &lt;tv&gt;).</translation>
    </message>
    <message>
        <source>the file ends before the guide does (it is truncated).</source>
        <translation>die Datei endet vor dem Programm (sie ist abgeschnitten).</translation>
    </message>
    <message>
        <source>a channel has no id.</source>
        <translation>ein Sender hat keine Kennung.</translation>
    </message>
    <message>
        <source>the programme&apos;s %1 time &quot;%2&quot; is not a time such as &quot;20261214212500 +0100&quot;.</source>
        <translation>die Zeit %1 einer Sendung, „%2“, ist keine Zeit wie „20261214212500 +0100“.</translation>
    </message>
    <message>
        <source>a programme has no channel.</source>
        <translation>eine Sendung hat keinen Sender.</translation>
    </message>
    <message>
        <source>a programme has no start time.</source>
        <translation>eine Sendung hat keinen Beginn.</translation>
    </message>
    <message>
        <source>a programme has no title.</source>
        <translation>eine Sendung hat keinen Titel.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>%1 ver. %2.%3.%4 by %5</source>
        <translation>%1 Version %2.%3.%4 von %5</translation>
    </message>
    <message>
        <source>Hide to the notification area</source>
        <translation>In den Infobereich ausblenden</translation>
    </message>
    <message>
        <source>Exit Showbell</source>
        <translation>Showbell beenden</translation>
    </message>
    <message>
        <source>Undo Remove</source>
        <translation>Entfernen rückgängig</translation>
    </message>
    <message>
        <source>The list could not be refreshed: %1</source>
        <translation>Die Liste konnte nicht aktualisiert werden: %1</translation>
    </message>
    <message>
        <source>file in use</source>
        <translation>Datei in Gebrauch</translation>
    </message>
    <message>
        <source>file unreadable</source>
        <translation>Datei nicht lesbar</translation>
    </message>
    <message>
        <source>TV listing not fetched: %1</source>
        <translation>TV-Programm nicht abgerufen: %1</translation>
    </message>
    <message>
        <source>Waiting: %1</source>
        <translation>Wartend: %1</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>%1 beenden?</translation>
    </message>
    <message>
        <source>Do you really want to exit the %1? You will not get any more reminders!</source>
        <translation>Möchten Sie %1 wirklich beenden? Sie erhalten dann keine Erinnerungen mehr!</translation>
    </message>
    <message>
        <source>The past reminders could not be removed.

%1</source>
        <translation>Die vergangenen Erinnerungen konnten nicht entfernt werden.

%1</translation>
    </message>
    <message>
        <source>No past reminders to remove.</source>
        <translation>Keine vergangenen Erinnerungen zu entfernen.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n past reminders. Undo with Ctrl+Z</source>
        <translation>
            <numerusform>%n vergangene Erinnerung entfernt. Rückgängig mit Strg+Z</numerusform>
            <numerusform>%n vergangene Erinnerungen entfernt. Rückgängig mit Strg+Z</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmPopUpMessage</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Brings this alert back in %1 minutes</source>
        <translation>Zeigt diesen Hinweis in %1 Minuten wieder</translation>
    </message>
    <message>
        <source>Back in %1 minutes; right-click for other times</source>
        <translation>In %1 Minuten wieder; Rechtsklick für andere Zeiten</translation>
    </message>
    <message>
        <source>Snooze 1 minute</source>
        <translation>1 Minute später</translation>
    </message>
    <message>
        <source>Snooze %1 minutes</source>
        <translation>%1 Minuten später</translation>
    </message>
    <message>
        <source>When it starts</source>
        <translation>Bei Beginn</translation>
    </message>
</context>
<context>
    <name>modLoader</name>
    <message>
        <source>Showbell is already running but did not answer: import %1 from its TV Listing panel.
</source>
        <translation>Showbell läuft bereits, hat aber nicht geantwortet: Lesen Sie %1 in dessen Ansicht „TV-Programm“ ein.
</translation>
    </message>
</context>
</TS>
