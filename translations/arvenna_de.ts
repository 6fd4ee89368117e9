<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>Free software under the MIT licence, without warranty.</source>
        <translation>Freie Software unter der MIT-Lizenz, ohne Gewähr.</translation>
    </message>
    <message>
        <source>Paint terrain, place villages and save maps for the game.</source>
        <translation>Gelände malen, Dörfer setzen und Karten für das Spiel speichern.</translation>
    </message>
    <message>
        <source>Maps made with it need version 3.0 of Arvenna for DOS.</source>
        <translation>Damit erstellte Karten brauchen Version 3.0 von Arvenna für DOS.</translation>
    </message>
    <message>
        <source>Arvenna is a trademark of its owners.</source>
        <translation>Arvenna ist eine Marke ihrer Inhaber.</translation>
    </message>
</context>
<context>
    <name>Brush</name>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Rund %1</translation>
    </message>
    <message>
        <source>Square %1x%1</source>
        <translation>Quadrat %1x%1</translation>
    </message>
</context>
<context>
    <name>CellEdits</name>
    <message>
        <source>The memory ran out during this change, so it was taken back: the map is as it was before it.</source>
        <translation>Während dieser Änderung ging der Speicher aus, daher wurde sie zurückgenommen: Die Karte ist wie vorher.</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>The current file is readonly</source>
        <translation>Die aktuelle Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>File is ReadOnly</source>
        <translation>Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The memory ran out before this command was finished, so it did nothing: the map is as it was.</source>
        <translation>Der Speicher ging aus, bevor dieser Befehl fertig war, daher hat er nichts getan: Die Karte ist wie vorher.</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>The cells on the clipboard cannot be read: they are not a whole copy of this editor&apos;s cells, or a later version of it made them.</source>
        <translation>Die Zellen in der Zwischenablage lassen sich nicht lesen: Sie sind keine vollständige Kopie von Zellen dieses Editors, oder eine neuere Version von ihm hat sie erstellt.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Turned, the selection would be %1 x %2 cells: it does not fit on the map of %3 x %4 cells. Nothing was turned.</source>
        <translation>Gedreht wäre die Auswahl %1 x %2 Zellen groß: Sie passt nicht auf die Karte mit %3 x %4 Zellen. Es wurde nichts gedreht.</translation>
    </message>
</context>
<context>
    <name>EditRefusals</name>
    <message>
        <source>Forests grow only on open land.</source>
        <translation>Wälder wachsen nur auf offenem Land.</translation>
    </message>
    <message>
        <source>Ocean and sea lanes have no hills or mountains.</source>
        <translation>Ozean und Seewege haben keine Hügel oder Berge.</translation>
    </message>
    <message>
        <source>1 cell was left as it was.</source>
        <translation>1 Zelle blieb, wie sie war.</translation>
    </message>
    <message>
        <source>%1 cells were left as they were.</source>
        <translation>%1 Zellen blieben, wie sie waren.</translation>
    </message>
    <message>
        <source>Restriction</source>
        <translation>Einschränkung</translation>
    </message>
</context>
<context>
    <name>ExportImage</name>
    <message>
        <source>Export as Image</source>
        <translation>Als Bild exportieren</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>%1 wird geschrieben...</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 gibt es schon. Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>Exported %1 (%2 x %3 pixels)</source>
        <translation>%1 exportiert (%2 x %3 Pixel)</translation>
    </message>
    <message>
        <source>Export cancelled: no picture was written</source>
        <translation>Export abgebrochen: Es wurde kein Bild geschrieben</translation>
    </message>
    <message>
        <source>The picture %1 could not be written: %2</source>
        <translation>Das Bild %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Fairness</name>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>the mean of %1 cells of land, %2 of village ground</source>
        <translation>dem Mittel von %1 Landzellen, %2 davon Dorfboden</translation>
    </message>
    <message>
        <source>%1 got less land than the others (more than %2 % below %3).</source>
        <translation>%1 bekam weniger Land als die anderen (mehr als %2 % unter %3).</translation>
    </message>
    <message>
        <source>%1 got more land than the others (more than %2 % above %3).</source>
        <translation>%1 bekam mehr Land als die anderen (mehr als %2 % über %3).</translation>
    </message>
    <message>
        <source>%1 got fewer villages than the %2 asked (%3).</source>
        <translation>%1 bekam weniger Dörfer als die verlangten %2 (%3).</translation>
    </message>
    <message>
        <source>%1 %2 on a small island.</source>
        <translation>%1 %2 auf einer kleinen Insel.</translation>
    </message>
    <message>
        <source>starts</source>
        <translation>beginnt</translation>
    </message>
    <message>
        <source>start</source>
        <translation>beginnen</translation>
    </message>
    <message>
        <source>Not every tribe starts even: </source>
        <translation>Nicht jeder Stamm beginnt gleich: </translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>The map could not be opened</source>
        <translation>Die Karte konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Select Mapfile</source>
        <translation>Kartendatei wählen</translation>
    </message>
    <message>
        <source>Mapfiles</source>
        <translation>Kartendateien</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>You have not placed any villages. Do you want to have random located villages?</source>
        <translation>Sie haben keine Dörfer gesetzt. Sollen die Dörfer zufällig verteilt werden?</translation>
    </message>
    <message>
        <source>Read-only: Save will ask for a new name</source>
        <translation>Schreibgeschützt: Speichern fragt nach einem neuen Namen</translation>
    </message>
    <message>
        <source>The village file %1 could not be read when the map was opened, so its villages are not on the map. Saving replaces it with the villages on the map now.<byte value="xd"/>
Replace it?</source>
        <translation>Die Dorfdatei %1 konnte beim Öffnen der Karte nicht gelesen werden, daher sind ihre Dörfer nicht auf der Karte. Speichern ersetzt sie durch die Dörfer, die jetzt auf der Karte sind.<byte value="xd"/>
Soll sie ersetzt werden?</translation>
    </message>
    <message>
        <source>Replace the village file?</source>
        <translation>Dorfdatei ersetzen?</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a map.<byte value="xd"/>
%2</source>
        <translation>Die Datei %1 konnte nicht als Karte geöffnet werden.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The villages could not be read</source>
        <translation>Die Dörfer konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>The village file %1 could not be read.<byte value="xd"/>
%2</source>
        <translation>Die Dorfdatei %1 konnte nicht gelesen werden.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Some villages could not be read</source>
        <translation>Einige Dörfer konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>The village file %1 holds lines that give no village. Saving the map will leave them out.<byte value="xd"/>
%2</source>
        <translation>Die Dorfdatei %1 enthält Zeilen, die kein Dorf ergeben. Beim Speichern der Karte fallen sie weg.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Some cells have more than one village</source>
        <translation>Einige Zellen haben mehr als ein Dorf</translation>
    </message>
    <message>
        <source>The village file %1 names some cells more than once. Each such cell shows the tribe of its last entry, and saving the map keeps only that entry.<byte value="xd"/>
%2</source>
        <translation>Die Dorfdatei %1 nennt einige Zellen mehrmals. Jede solche Zelle zeigt den Stamm ihres letzten Eintrags, und beim Speichern der Karte bleibt nur dieser Eintrag.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The map could not be saved</source>
        <translation>Die Karte konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The file %1 could not be written.<byte value="xd"/>
%2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The villages could not be saved</source>
        <translation>Die Dörfer konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The village file %1 could not be written.<byte value="xd"/>
%2</source>
        <translation>Die Dorfdatei %1 konnte nicht geschrieben werden.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Saved %1 and %1p</source>
        <translation>%1 und %1p gespeichert</translation>
    </message>
    <message>
        <source>The current map is not saved. Do you want to save it?</source>
        <translation>Die aktuelle Karte ist nicht gespeichert. Wollen Sie sie speichern?</translation>
    </message>
    <message>
        <source>The Map is not saved</source>
        <translation>Die Karte ist nicht gespeichert</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 was changed on the disk after this editor opened or last saved it, by another editor or program.</source>
        <translation>%1 wurde auf dem Datenträger geändert, nachdem dieser Editor die Datei geöffnet oder zuletzt gespeichert hat, von einem anderen Editor oder Programm.</translation>
    </message>
    <message>
        <source>A save of %1 was stopped at %2 before it was finished, and the pair of files it was writing is still beside the map.</source>
        <translation>Ein Speichern von %1 wurde um %2 unterbrochen, bevor es fertig war, und das Dateipaar, das es schrieb, liegt noch neben der Karte.</translation>
    </message>
    <message>
        <source>Saving replaces that work with the map shown here. Overwrite it, save the map under another name, or cancel?</source>
        <translation>Speichern ersetzt diese Arbeit durch die hier gezeigte Karte. Überschreiben, die Karte unter einem anderen Namen speichern oder abbrechen?</translation>
    </message>
    <message>
        <source>The map changed on the disk</source>
        <translation>Die Karte wurde auf dem Datenträger geändert</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The memory ran out while the map was being saved, so it stays unsaved. Its files are as they were, or, if the new ones were being put in place, Open offers both pairs.</source>
        <translation>Beim Speichern der Karte ging der Speicher aus, daher bleibt sie ungespeichert. Ihre Dateien sind wie vorher, oder, wenn die neuen gerade an ihren Platz kamen, bietet Öffnen beide Paare an.</translation>
    </message>
    <message>
        <source>%1 and %2 were changed on the disk after this editor opened or last saved them, by another editor or program.</source>
        <translation>%1 und %2 wurden auf dem Datenträger geändert, nachdem dieser Editor sie geöffnet oder zuletzt gespeichert hat, von einem anderen Editor oder Programm.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>&amp;Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create the file?</source>
        <translation>%1
Diese Datei gibt es nicht.
Wollen Sie die Datei anlegen?</translation>
    </message>
</context>
<context>
    <name>FloatingPaste</name>
    <message>
        <source>1 pasted cell lies outside the map and will be left out.</source>
        <translation>1 eingefügte Zelle liegt außerhalb der Karte und wird weggelassen.</translation>
    </message>
    <message>
        <source>%1 pasted cells lie outside the map and will be left out.</source>
        <translation>%1 eingefügte Zellen liegen außerhalb der Karte und werden weggelassen.</translation>
    </message>
    <message>
        <source>Villages on them:</source>
        <translation>Dörfer darauf:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cells off the map</source>
        <translation>Zellen außerhalb der Karte</translation>
    </message>
</context>
<context>
    <name>GenerateMapDialog</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Rotate 2 (half turn)</source>
        <translation>Drehen 2 (halbe Drehung)</translation>
    </message>
    <message>
        <source>Rotate 4 (quarter turn)</source>
        <translation>Drehen 4 (Vierteldrehung)</translation>
    </message>
    <message>
        <source>Generate Map</source>
        <translation>Karte erzeugen</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source> px per cell</source>
        <translation> px je Zelle</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Villages per tribe</source>
        <translation>Dörfer je Stamm</translation>
    </message>
    <message>
        <source>Symmetry</source>
        <translation>Symmetrie</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No map of this size</source>
        <translation>Keine Karte dieser Größe</translation>
    </message>
    <message>
        <source>A quarter turn needs a square map:
width equal to height</source>
        <translation>Eine Vierteldrehung braucht eine quadratische Karte:
Breite gleich Höhe</translation>
    </message>
    <message>
        <source>Continents</source>
        <translation>Kontinente</translation>
    </message>
    <message>
        <source>Pangaea (one landmass)</source>
        <translation>Pangäa (eine Landmasse)</translation>
    </message>
    <message>
        <source>Archipelago (many islands)</source>
        <translation>Archipel (viele Inseln)</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Tribes</source>
        <translation>Stämme</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>0 to %1 villages a tribe: the %2 tribes share the map&apos;s limit of %3 villages</source>
        <translation>0 bis %1 Dörfer je Stamm: Die %2 Stämme teilen sich die Grenze der Karte von %3 Dörfern</translation>
    </message>
    <message>
        <source>0 to %1 villages: the map&apos;s limit</source>
        <translation>0 bis %1 Dörfer: die Grenze der Karte</translation>
    </message>
</context>
<context>
    <name>HowToEditPage</name>
    <message>
        <source>Open or make a map first: File &gt; New, File &gt; Open, File &gt; Generate.</source>
        <translation>Öffnen oder erstellen Sie zuerst eine Karte: Datei &gt; Neu, Datei &gt; Öffnen, Datei &gt; Erzeugen.</translation>
    </message>
    <message>
        <source>Choose what to paint on the palette on the right: a ground, arctic, ocean, sea lane, forest, a river, hills or mountains. The status bar says what the tool in use does.</source>
        <translation>Wählen Sie in der Palette rechts, was Sie malen: einen Boden, Arktis, Ozean, Seeweg, Wald, einen Fluss, Hügel oder Berge. Die Statusleiste sagt, was das gewählte Werkzeug tut.</translation>
    </message>
    <message>
        <source>Shift + left button paints the chosen palette entry with the brush; dragging paints on.</source>
        <translation>Umschalt + linke Taste malt den gewählten Paletteneintrag mit dem Pinsel; Ziehen malt weiter.</translation>
    </message>
    <message>
        <source>Shift + right button erases the forest, river, hills or mountains the chosen entry names. A ground or water entry erases nothing: paint another ground over it.</source>
        <translation>Umschalt + rechte Taste löscht den Wald, Fluss, die Hügel oder Berge, die der gewählte Eintrag nennt. Ein Boden- oder Wassereintrag löscht nichts: Malen Sie einen anderen Boden darüber.</translation>
    </message>
    <message>
        <source>A plain click moves the cursor; a plain drag moves it too and paints nothing.</source>
        <translation>Ein einfacher Klick bewegt den Cursor; einfaches Ziehen bewegt ihn auch und malt nichts.</translation>
    </message>
    <message>
        <source>The arrow keys and Page Up, Page Down, Home and End move the cursor one cell (Home: up and left, Page Up: up and right, End: down and left, Page Down: down and right).</source>
        <translation>Die Pfeiltasten und Bild auf, Bild ab, Pos1 und Ende bewegen den Cursor um eine Zelle (Pos1: nach oben links, Bild auf: nach oben rechts, Ende: nach unten links, Bild ab: nach unten rechts).</translation>
    </message>
    <message>
        <source>Tools (the Tools menu): Brush (B) paints under the brush. Fill (F): Shift + click fills the region of like cells around the cell, Shift + right click erases there. Line (L) and Rectangle (R): Shift + drag draws a line or a filled rectangle of brush stamps, painted when the button is released; Esc drops it. Pick (I): the next click takes the palette entry of the cell&apos;s top layer, or the tribe of its village, and the tool before comes back.</source>
        <translation>Werkzeuge (Menü Werkzeuge): Pinsel (B) malt unter dem Pinsel. Füllen (F): Umschalt + Klick füllt das Gebiet gleicher Zellen um die Zelle, Umschalt + Rechtsklick löscht dort. Linie (L) und Rechteck (R): Umschalt + Ziehen zeichnet eine Linie oder ein gefülltes Rechteck aus Pinselabdrücken, gemalt beim Loslassen der Taste; Esc verwirft es. Aufnehmen (I): Der nächste Klick nimmt den Paletteneintrag der obersten Ebene der Zelle oder den Stamm ihres Dorfes, danach kommt das vorige Werkzeug zurück.</translation>
    </message>
    <message>
        <source>The Brush menu chooses the brush: its size (] and [ make it bigger and smaller), square, round or the cross, how densely it scatters and whether it paints in symmetry.</source>
        <translation>Das Menü Pinsel wählt den Pinsel: seine Größe (] und [ machen ihn größer und kleiner), quadratisch, rund oder das Kreuz, wie dicht er streut und ob er symmetrisch malt.</translation>
    </message>
    <message>
        <source>Villages need the village button: turn it on, choose a tribe in the chooser, then Shift + left button places a village and Shift + right button removes it. Villages cannot stand on arctic, ocean or sea lane, and a map holds at most 84. While the button is on the brush is the tool; turning it off gives back the tool chosen before.</source>
        <translation>Dörfer brauchen den Dorfknopf: Schalten Sie ihn ein, wählen Sie einen Stamm in der Auswahl, dann setzt Umschalt + linke Taste ein Dorf und Umschalt + rechte Taste entfernt es. Dörfer können nicht auf Arktis, Ozean oder Seeweg stehen, und eine Karte fasst höchstens 84. Solange der Knopf an ist, ist der Pinsel das Werkzeug; ausgeschaltet kommt das vorher gewählte Werkzeug zurück.</translation>
    </message>
    <message>
        <source>Rivers and relief share one size in the map file: a major river on hills makes them mountains, a minor river on mountains makes them hills, and hills or mountains painted on a river make it minor or major. The status bar says so when a stroke does it.</source>
        <translation>Flüsse und Relief teilen sich in der Kartendatei eine Größe: Ein großer Fluss auf Hügeln macht sie zu Bergen, ein kleiner Fluss auf Bergen macht sie zu Hügeln, und Hügel oder Berge auf einem Fluss machen ihn klein oder groß. Die Statusleiste sagt es, wenn ein Strich das tut.</translation>
    </message>
    <message>
        <source>Ctrl+Z undoes a stroke, Ctrl+Y makes it again.</source>
        <translation>Strg+Z nimmt einen Strich zurück, Strg+Y stellt ihn wieder her.</translation>
    </message>
    <message>
        <source>Ctrl + wheel zooms; the wheel scrolls, Shift + wheel scrolls sideways; Space + drag or a drag with the middle button moves the view.</source>
        <translation>Strg + Mausrad zoomt; das Mausrad rollt, Umschalt + Mausrad rollt seitwärts; Leertaste + Ziehen oder Ziehen mit der mittleren Taste verschiebt die Ansicht.</translation>
    </message>
    <message>
        <source>View &gt; Overview shows the whole map; a click there moves the view. View &gt; Show Grid (Ctrl+G) draws the cell edges; the Show items hide forests, hills and mountains, rivers or villages to see the ground under them: a hidden layer can still be painted, and the map file keeps it. The status bar counts the villages against the limit of 84.</source>
        <translation>Ansicht &gt; Übersicht zeigt die ganze Karte; ein Klick dort verschiebt die Ansicht. Ansicht &gt; Gitter zeigen (Strg+G) zeichnet die Zellränder; die Zeigen-Einträge blenden Wälder, Hügel und Berge, Flüsse oder Dörfer aus, um den Boden darunter zu sehen: Eine ausgeblendete Ebene kann trotzdem bemalt werden, und die Kartendatei behält sie. Die Statusleiste zählt die Dörfer gegen die Grenze von 84.</translation>
    </message>
    <message>
        <source>Map &gt; Check lists what the game may not accept; choosing a problem goes to its cell.</source>
        <translation>Karte &gt; Prüfen listet, was das Spiel nicht annehmen könnte; die Wahl eines Problems geht zu seiner Zelle.</translation>
    </message>
    <message>
        <source>How to Edit</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>&lt;h4&gt;Menus and keys&lt;/h4&gt;&lt;p&gt;</source>
        <translation>&lt;h4&gt;Menüs und Tasten&lt;/h4&gt;&lt;p&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;</source>
        <translation>&lt;br&gt;</translation>
    </message>
    <message>
        <source>Selecting: Select (S): a drag selects a rectangle of cells, Shift + drag adds one to the selection, Ctrl + drag takes one away; the cursor moves to where the button is released. Magic Wand (W): a click selects the connected cells like the one clicked (same ground, forest, river and relief), Shift + click adds them, Ctrl + click takes them away. Edit &gt; Select Same selects every cell of the map like the cursor cell; Select All (Ctrl+A), Select None (Ctrl+Shift+A) and Invert Selection (Ctrl+I) do what they say.</source>
        <translation>Auswählen: Auswahl (S): Ziehen wählt ein Rechteck von Zellen, Umschalt + Ziehen fügt eines zur Auswahl hinzu, Strg + Ziehen nimmt eines weg; der Cursor geht dorthin, wo die Taste losgelassen wird. Zauberstab (W): Ein Klick wählt die zusammenhängenden Zellen wie die angeklickte (gleicher Boden, Wald, Fluss und Relief), Umschalt + Klick fügt sie hinzu, Strg + Klick nimmt sie weg. Bearbeiten &gt; Gleiche auswählen wählt jede Zelle der Karte wie die Cursorzelle; Alles auswählen (Strg+A), Nichts auswählen (Strg+Umschalt+A) und Auswahl umkehren (Strg+I) tun, was sie sagen.</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C) copies the selected cells with their villages, also for another editor window, and as a picture for image programs. Paste (Ctrl+V) makes a floating copy that follows the pointer: X and Y flip it, Z and Shift+Z turn it, Shift + click places it, Esc drops it. Pasted villages follow the village rules; those that cannot be placed are counted in one message.</source>
        <translation>Kopieren (Strg+C) kopiert die ausgewählten Zellen mit ihren Dörfern, auch für ein anderes Editorfenster, und als Bild für Bildprogramme. Einfügen (Strg+V) macht eine schwebende Kopie, die dem Mauszeiger folgt: X und Y spiegeln sie, Z und Umschalt+Z drehen sie, Umschalt + Klick setzt sie, Esc verwirft sie. Eingefügte Dörfer folgen den Dorfregeln; die, die nicht gesetzt werden können, werden in einer Meldung gezählt.</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between two shortcuts of one menu item</comment>
        <translation> oder </translation>
    </message>
    <message>
        <source>Delete (Del) keeps only the ground of the selected cells: the land terrain, arctic, ocean or sea lane stays, while forest, hills, mountains, rivers and villages go. Cut (Ctrl+X) copies the cells first. Map &gt; Crop to Selection keeps just the rectangle around the selection, as Resize does: no side shorter than 16 cells. Villages outside it are asked about once.</source>
        <translation>Löschen (Entf) lässt von den ausgewählten Zellen nur den Boden: Das Landgelände, Arktis, Ozean oder Seeweg bleibt, Wald, Hügel, Berge, Flüsse und Dörfer gehen. Ausschneiden (Strg+X) kopiert die Zellen vorher. Karte &gt; Auf Auswahl zuschneiden behält nur das Rechteck um die Auswahl, wie Größe ändern: keine Seite kürzer als 16 Zellen. Nach Dörfern außerhalb wird einmal gefragt.</translation>
    </message>
    <message>
        <source>Dragging inside the selection with Select moves its cells; the cells left behind take the ground that surrounds the selection most (ocean around an island). X, Y, Z and Shift+Z flip and turn the selection in place the same way. Moved, turned and pasted cells stop at the map&apos;s edges; cells from a larger map ask before any of them is left out.</source>
        <translation>Ziehen innerhalb der Auswahl mit Auswahl verschiebt ihre Zellen; die zurückgelassenen Zellen nehmen den Boden, der die Auswahl am meisten umgibt (Ozean um eine Insel). X, Y, Z und Umschalt+Z spiegeln und drehen die Auswahl ebenso an Ort und Stelle. Verschobene, gedrehte und eingefügte Zellen halten an den Rändern der Karte; Zellen aus einer größeren Karte fragen, bevor eine von ihnen wegfällt.</translation>
    </message>
</context>
<context>
    <name>InterruptedSaveQuestion</name>
    <message>
        <source>A save of %1 was stopped at %2 before it was finished, so the map file and its village file may not belong together. Both pairs are whole: the one that save was writing, and the one from before it.<byte value="xd"/>
Which pair should the map open with?</source>
        <translation>Ein Speichern von %1 wurde um %2 unterbrochen, bevor es fertig war, daher passen Kartendatei und Dorfdatei vielleicht nicht zusammen. Beide Paare sind vollständig: das, welches jenes Speichern schrieb, und das von davor.<byte value="xd"/>
Mit welchem Paar soll die Karte geöffnet werden?</translation>
    </message>
    <message>
        <source>A save did not finish</source>
        <translation>Ein Speichern wurde nicht fertig</translation>
    </message>
    <message>
        <source>Keep the newer pair</source>
        <translation>Das neuere Paar behalten</translation>
    </message>
    <message>
        <source>Keep the older pair</source>
        <translation>Das ältere Paar behalten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The file %1 could not be put in place.<byte value="xd"/>
%2</source>
        <translation>Die Datei %1 konnte nicht an ihren Platz gebracht werden.<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>LoadTerrainCatalog</name>
    <message>
        <source>The picture %1 named in kelvor.txt could not be loaded.<byte value="xd"/>
%2</source>
        <translation>Das in kelvor.txt genannte Bild %1 konnte nicht geladen werden.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The configuration file %1 could not be read.<byte value="xd"/>
%2</source>
        <translation>Die Konfigurationsdatei %1 konnte nicht gelesen werden.<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The file %1 no longer exists. It is removed from the recent maps.</source>
        <translation>Die Datei %1 gibt es nicht mehr. Sie wird aus den zuletzt geöffneten Karten entfernt.</translation>
    </message>
    <message>
        <source>The recovery copy could not be written: %1</source>
        <translation>Die Wiederherstellungskopie konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Werkzeug: %1</translation>
    </message>
</context>
<context>
    <name>MainWindowDesign</name>
    <message>
        <source>Size(%WIDTH%,%HEIGHT%)</source>
        <translation>Größe(%WIDTH%,%HEIGHT%)</translation>
    </message>
    <message>
        <source>Indian Village</source>
        <translation>Indianerdorf</translation>
    </message>
</context>
<context>
    <name>MapCheck</name>
    <message>
        <source>arctic</source>
        <translation>Arktis</translation>
    </message>
    <message>
        <source>ocean</source>
        <translation>Ozean</translation>
    </message>
    <message>
        <source>sea lane</source>
        <translation>Seeweg</translation>
    </message>
    <message>
        <source>the map is %1 x %2 cells; each side needs at least %3</source>
        <translation>die Karte hat %1 x %2 Zellen; jede Seite braucht mindestens %3</translation>
    </message>
    <message>
        <source>the map has %1 cells; a new map has at most %2</source>
        <translation>die Karte hat %1 Zellen; eine neue Karte hat höchstens %2</translation>
    </message>
    <message>
        <source>a village of %1 on %2</source>
        <translation>ein Dorf von %1 auf %2</translation>
    </message>
    <message>
        <source>%1 villages on the map; the editor places at most %2 on a map</source>
        <translation>%1 Dörfer auf der Karte; der Editor setzt höchstens %2 auf eine Karte</translation>
    </message>
    <message>
        <source>village entry %1 for this cell; the last one wins</source>
        <translation>Dorfeintrag %1 für diese Zelle; der letzte gilt</translation>
    </message>
    <message>
        <source>a village entry outside the %1 x %2 map</source>
        <translation>ein Dorfeintrag außerhalb der Karte von %1 x %2</translation>
    </message>
    <message>
        <source>special terrain %1 has no picture; the editor shows ocean</source>
        <translation>Sondergelände %1 hat kein Bild; der Editor zeigt Ozean</translation>
    </message>
    <message>
        <source>village file line %1 names no village and is dropped; Save leaves it out</source>
        <translation>Zeile %1 der Dorfdatei nennt kein Dorf und fällt weg; Speichern lässt sie aus</translation>
    </message>
    <message>
        <source>no village file beside the map: it has no villages</source>
        <translation>keine Dorfdatei neben der Karte: sie hat keine Dörfer</translation>
    </message>
    <message>
        <source>the map has no sea lane</source>
        <translation>die Karte hat keinen Seeweg</translation>
    </message>
    <message>
        <source>sea lanes (%1) in a lake of size %2, cut off from the open sea</source>
        <translation>Seewege (%1) in einem See der Größe %2, abgeschnitten vom offenen Meer</translation>
    </message>
    <message>
        <source>villages (%1) on a landmass of size %2 that no ship from a sea lane reaches</source>
        <translation>Dörfer (%1) auf einer Landmasse der Größe %2, die kein Schiff von einem Seeweg erreicht</translation>
    </message>
    <message>
        <source>hills</source>
        <translation>Hügel</translation>
    </message>
    <message>
        <source>mountains</source>
        <translation>Berge</translation>
    </message>
    <message>
        <source>minor river</source>
        <translation>kleiner Fluss</translation>
    </message>
    <message>
        <source>major river</source>
        <translation>großer Fluss</translation>
    </message>
    <message>
        <source>%1 on %2, which the editor does not show</source>
        <translation>%1 auf %2, was der Editor nicht zeigt</translation>
    </message>
</context>
<context>
    <name>MapCheckWindow</name>
    <message>
        <source>Map Check</source>
        <translation>Kartenprüfung</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>%1 problem(s) found. Choose one to go to its cell.</source>
        <translation>%1 Problem(e) gefunden. Wählen Sie eines, um zu seiner Zelle zu gehen.</translation>
    </message>
</context>
<context>
    <name>MapEdit</name>
    <message>
        <source>Paint</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Village</source>
        <translation>Dorf</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
</context>
<context>
    <name>MapFiles</name>
    <message>
        <source>%1 x %2 cells</source>
        <translation>%1 x %2 Zellen</translation>
    </message>
    <message>
        <source>The file is shorter than the map its header describes.</source>
        <translation>Die Datei ist kürzer als die Karte, die ihr Kopf beschreibt.</translation>
    </message>
    <message>
        <source>Its header gives a width or height below 1.</source>
        <translation>Ihr Kopf gibt eine Breite oder Höhe unter 1 an.</translation>
    </message>
    <message>
        <source>Its map of %1 (%2 cells) is larger than the editor opens: at most %3 cells.</source>
        <translation>Ihre Karte von %1 (%2 Zellen) ist größer, als der Editor öffnet: höchstens %3 Zellen.</translation>
    </message>
    <message>
        <source>Its map of %1 needs %2 MB of memory, and only %3 MB are free.</source>
        <translation>Ihre Karte von %1 braucht %2 MB Speicher, und nur %3 MB sind frei.</translation>
    </message>
    <message>
        <source>The memory ran out while reading its map of %1.</source>
        <translation>Beim Lesen ihrer Karte von %1 ging der Speicher aus.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>The memory ran out while reading it (%1 MB).</source>
        <translation>Beim Lesen ging der Speicher aus (%1 MB).</translation>
    </message>
    <message>
        <source>%1 %2 no village: %3.</source>
        <translation>%1 %2 kein Dorf: %3.</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>gives</source>
        <translation>ergibt</translation>
    </message>
    <message>
        <source>give</source>
        <translation>ergeben</translation>
    </message>
    <message>
        <source>%1 of the map %2 named by more than one entry.</source>
        <translation>%1 der Karte %2 von mehr als einem Eintrag genannt.</translation>
    </message>
    <message>
        <source>cell</source>
        <translation>Zelle</translation>
    </message>
    <message>
        <source>cells</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <source>is</source>
        <translation>wird</translation>
    </message>
    <message>
        <source>are</source>
        <translation>werden</translation>
    </message>
</context>
<context>
    <name>MapImage</name>
    <message>
        <source>the picture is too large for a BMP file (4 GB at most); write a PNG</source>
        <translation>das Bild ist zu groß für eine BMP-Datei (höchstens 4 GB); schreiben Sie ein PNG</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr</translation>
    </message>
    <message>
        <source>cannot start the compressing threads: </source>
        <translation>die Threads zum Komprimieren lassen sich nicht starten: </translation>
    </message>
</context>
<context>
    <name>MapSize</name>
    <message>
        <source>The map is to small</source>
        <translation>Die Karte ist zu klein</translation>
    </message>
    <message>
        <source>To not totally confuse the AI the map must be at least %1x%1 tiles big.</source>
        <translation>Um die KI nicht völlig zu verwirren, muss die Karte mindestens %1x%1 Felder groß sein.</translation>
    </message>
    <message>
        <source>The map is to big</source>
        <translation>Die Karte ist zu groß</translation>
    </message>
    <message>
        <source>The map can not contain more then %1 tiles.</source>
        <translation>Die Karte kann nicht mehr als %1 Felder enthalten.</translation>
    </message>
</context>
<context>
    <name>NewMapDialog</name>
    <message>
        <source>New Map</source>
        <translation>Neue Karte</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Los!</translation>
    </message>
</context>
<context>
    <name>OffsetMapDialog</name>
    <message>
        <source> cells</source>
        <translation> Zellen</translation>
    </message>
</context>
<context>
    <name>OverlayTexts</name>
    <message>
        <source>1 cell</source>
        <translation>1 Zelle</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 Zellen</translation>
    </message>
    <message>
        <source>Landmass %1 of %2 by size: %3</source>
        <translation>Landmasse %1 von %2 nach Größe: %3</translation>
    </message>
    <message>
        <source>Sea: %1</source>
        <translation>Meer: %1</translation>
    </message>
    <message>
        <source>Lake: %1</source>
        <translation>See: %1</translation>
    </message>
    <message>
        <source>No village reaches this land</source>
        <translation>Kein Dorf erreicht dieses Land</translation>
    </message>
    <message>
        <source>Shared: %1 steps from villages of two or more tribes</source>
        <translation>Geteilt: %1 Schritte von Dörfern zweier oder mehr Stämme</translation>
    </message>
    <message>
        <source>Land of %1: %2 steps from its nearest village</source>
        <translation>Land der %1: %2 Schritte vom nächsten Dorf</translation>
    </message>
    <message>
        <source>Sea lane</source>
        <translation>Seeweg</translation>
    </message>
    <message>
        <source>%1 from the nearest sea lane</source>
        <translation>%1 vom nächsten Seeweg</translation>
    </message>
    <message>
        <source>No ship from a sea lane reaches this cell</source>
        <translation>Kein Schiff von einem Seeweg erreicht diese Zelle</translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei gibt es nicht.</translation>
    </message>
</context>
<context>
    <name>RecoverCommand</name>
    <message>
        <source>Unsaved changes were found</source>
        <translation>Ungespeicherte Änderungen gefunden</translation>
    </message>
    <message>
        <source>a new map</source>
        <translation>eine neue Karte</translation>
    </message>
    <message>
        <source>Recover the unsaved changes to %1 from %2?</source>
        <translation>Die ungespeicherten Änderungen an %1 von %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Recovered the unsaved changes to %1</source>
        <translation>Die ungespeicherten Änderungen an %1 wurden wiederhergestellt</translation>
    </message>
    <message>
        <source>%1 has changed on the disk since these changes were made to it: Save will ask before replacing it.</source>
        <translation>%1 wurde auf dem Datenträger geändert, seit diese Änderungen daran gemacht wurden: Speichern fragt, bevor es die Datei ersetzt.</translation>
    </message>
    <message>
        <source>It is damaged: its checksum does not match.</source>
        <translation>Sie ist beschädigt: Ihre Prüfsumme stimmt nicht.</translation>
    </message>
    <message>
        <source>It is not a whole recovery copy.</source>
        <translation>Sie ist keine vollständige Wiederherstellungskopie.</translation>
    </message>
    <message>
        <source>Not enough memory to read it.</source>
        <translation>Zum Lesen reicht der Speicher nicht.</translation>
    </message>
    <message>
        <source>The unsaved changes to recover were made to the newer pair.</source>
        <translation>Die wiederherzustellenden ungespeicherten Änderungen wurden am neueren Paar gemacht.</translation>
    </message>
    <message>
        <source>The unsaved changes to recover were made to the older pair, so the newer pair may hold later work.</source>
        <translation>Die wiederherzustellenden ungespeicherten Änderungen wurden am älteren Paar gemacht, daher enthält das neuere Paar vielleicht spätere Arbeit.</translation>
    </message>
    <message>
        <source>It cannot be told which pair the unsaved changes to recover were made to.</source>
        <translation>Es lässt sich nicht sagen, an welchem Paar die wiederherzustellenden ungespeicherten Änderungen gemacht wurden.</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 were recovered, but a new recovery copy of them could not be written: %2<byte value="xd"/>
The old copy %3 is kept until the map is saved or a new copy is written.</source>
        <translation>Die ungespeicherten Änderungen an %1 wurden wiederhergestellt, aber eine neue Wiederherstellungskopie davon konnte nicht geschrieben werden: %2<byte value="xd"/>
Die alte Kopie %3 bleibt, bis die Karte gespeichert oder eine neue Kopie geschrieben ist.</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read, and is removed.<byte value="xd"/>
%2</source>
        <translation>Die Wiederherstellungskopie %1 konnte nicht gelesen werden und wird entfernt.<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>RecoveryFolder</name>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
</context>
<context>
    <name>Reshape</name>
    <message>
        <source>of no tribe: %1</source>
        <translation>ohne Stamm: %1</translation>
    </message>
    <message>
        <source>1 village would lie outside the map and will be removed:</source>
        <translation>1 Dorf läge außerhalb der Karte und wird entfernt:</translation>
    </message>
    <message>
        <source>%1 villages would lie outside the map and will be removed:</source>
        <translation>%1 Dörfer lägen außerhalb der Karte und werden entfernt:</translation>
    </message>
    <message>
        <source>Villages off the map</source>
        <translation>Dörfer außerhalb der Karte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ReshapeDialogParts</name>
    <message>
        <source>1 village would be removed.</source>
        <translation>1 Dorf würde entfernt.</translation>
    </message>
    <message>
        <source>%1 villages would be removed.</source>
        <translation>%1 Dörfer würden entfernt.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Error while loading the pictures</source>
        <translation>Fehler beim Laden der Bilder</translation>
    </message>
    <message>
        <source>The picture %1 could not be loaded.<byte value="xd"/>
%2</source>
        <translation>Das Bild %1 konnte nicht geladen werden.<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>%1 Forest</source>
        <translation>Wald (%1)</translation>
    </message>
    <message>
        <source>%1 with %2 village</source>
        <translation>%1 mit Dorf von %2</translation>
    </message>
</context>
<context>
    <name>SymmetryAudit</name>
    <message>
        <source>whole map</source>
        <translation>ganze Karte</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>unten rechts</translation>
    </message>
</context>
<context>
    <name>TerrainCatalog</name>
    <message>
        <source>tribe %1</source>
        <translation>Stamm %1</translation>
    </message>
</context>
<context>
    <name>TerrainCatalogFile</name>
    <message>
        <source>Error while loading kelvor.txt</source>
        <translation>Fehler beim Laden von kelvor.txt</translation>
    </message>
    <message>
        <source>Line: </source>
        <translation>Zeile: </translation>
    </message>
    <message>
        <source>Expected &quot;,&quot; in kelvor.txt</source>
        <translation>&quot;,&quot; in kelvor.txt erwartet</translation>
    </message>
    <message>
        <source>The section %1 in kelvor.txt is not finished: the file ends before its entries are complete and before &quot;@END&quot;.</source>
        <translation>Der Abschnitt %1 in kelvor.txt ist nicht fertig: Die Datei endet, bevor seine Einträge vollständig sind und vor &quot;@END&quot;.</translation>
    </message>
    <message>
        <source>A tribe name in kelvor.txt holds the character &quot;%1&quot;, which the village file cannot store.</source>
        <translation>Ein Stammesname in kelvor.txt enthält das Zeichen &quot;%1&quot;, das die Dorfdatei nicht speichern kann.</translation>
    </message>
</context>
<context>
    <name>ToolHints</name>
    <message>
        <source>drag: move the cursor</source>
        <translation>Ziehen: Cursor bewegen</translation>
    </message>
    <message>
        <source>Shift+click: place a %1 village</source>
        <translation>Umschalt+Klick: ein Dorf von %1 setzen</translation>
    </message>
    <message>
        <source>Shift+right-click: remove a village</source>
        <translation>Umschalt+Rechtsklick: ein Dorf entfernen</translation>
    </message>
    <message>
        <source>to erase, choose %1</source>
        <translation>zum Löschen %1 wählen</translation>
    </message>
    <message>
        <source>
Click to choose; then Shift+drag on the map paints %1</source>
        <translation>
Klicken zum Wählen; dann malt Umschalt+Ziehen auf der Karte %1</translation>
    </message>
    <message>
        <source> and Shift+right-drag erases it</source>
        <translation> und Umschalt+Rechtsziehen löscht es</translation>
    </message>
    <message>
        <source>%1 is hidden (View menu)</source>
        <translation>%1 ist ausgeblendet (Menü Ansicht)</translation>
    </message>
    <message>
        <source>File &gt; New makes a map, File &gt; Open opens one</source>
        <translation>Datei &gt; Neu erstellt eine Karte, Datei &gt; Öffnen öffnet eine</translation>
    </message>
    <message>
        <source>Shift+drag: paint %1</source>
        <translation>Umschalt+Ziehen: %1 malen</translation>
    </message>
    <message>
        <source>Shift+right-drag: erase %1</source>
        <translation>Umschalt+Rechtsziehen: %1 löschen</translation>
    </message>
    <message>
        <source>Shift+click: fill the region of like cells with %1</source>
        <translation>Umschalt+Klick: das Gebiet gleicher Zellen mit %1 füllen</translation>
    </message>
    <message>
        <source>Shift+right-click: erase %1 from the region</source>
        <translation>Umschalt+Rechtsklick: %1 aus dem Gebiet löschen</translation>
    </message>
    <message>
        <source>click: move the cursor</source>
        <translation>Klick: Cursor bewegen</translation>
    </message>
    <message>
        <source>Shift+drag: a line of %1 with the brush</source>
        <translation>Umschalt+Ziehen: eine Linie aus %1 mit dem Pinsel</translation>
    </message>
    <message>
        <source>Shift+right-drag: erase %1 along a line</source>
        <translation>Umschalt+Rechtsziehen: %1 entlang einer Linie löschen</translation>
    </message>
    <message>
        <source>Esc: drop it</source>
        <translation>Esc: verwerfen</translation>
    </message>
    <message>
        <source>Shift+drag: a filled rectangle of %1</source>
        <translation>Umschalt+Ziehen: ein gefülltes Rechteck aus %1</translation>
    </message>
    <message>
        <source>Shift+right-drag: erase %1 in a rectangle</source>
        <translation>Umschalt+Rechtsziehen: %1 in einem Rechteck löschen</translation>
    </message>
    <message>
        <source>Click a cell: choose the palette entry of its top layer (a village: its tribe)</source>
        <translation>Eine Zelle anklicken: den Paletteneintrag ihrer obersten Ebene wählen (ein Dorf: seinen Stamm)</translation>
    </message>
    <message>
        <source>Nothing removed: there is no village there</source>
        <translation>Nichts entfernt: Dort ist kein Dorf</translation>
    </message>
    <message>
        <source>Nothing to erase with %1: Shift+right-drag erases %2; paint another ground over %1</source>
        <translation>Mit %1 ist nichts zu löschen: Umschalt+Rechtsziehen löscht %2; malen Sie einen anderen Boden über %1</translation>
    </message>
    <message>
        <source>Nothing erased: there is no %1 there</source>
        <translation>Nichts gelöscht: Dort ist kein %1</translation>
    </message>
    <message>
        <source>%1 turns %2 into %3 here: the map file keeps one size for a cell&apos;s river and relief</source>
        <translation>%1 macht hier aus %2 %3: Die Kartendatei hat für Fluss und Relief einer Zelle nur eine Größe</translation>
    </message>
    <message>
        <source>Shift+click: place the paste</source>
        <translation>Umschalt+Klick: die Kopie setzen</translation>
    </message>
    <message>
        <source>X, Y: flip it</source>
        <translation>X, Y: spiegeln</translation>
    </message>
    <message>
        <source>Z, Shift+Z: turn it</source>
        <translation>Z, Umschalt+Z: drehen</translation>
    </message>
    <message>
        <source>drag: select a rectangle</source>
        <translation>Ziehen: ein Rechteck auswählen</translation>
    </message>
    <message>
        <source>Shift+drag: add to the selection</source>
        <translation>Umschalt+Ziehen: zur Auswahl hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+drag: take away</source>
        <translation>Strg+Ziehen: wegnehmen</translation>
    </message>
    <message>
        <source>drag the selection: move it</source>
        <translation>Auswahl ziehen: verschieben</translation>
    </message>
    <message>
        <source>click: select the connected cells like this one</source>
        <translation>Klick: die zusammenhängenden Zellen wie diese auswählen</translation>
    </message>
    <message>
        <source>Shift+click: add them</source>
        <translation>Umschalt+Klick: hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+click: take them away</source>
        <translation>Strg+Klick: wegnehmen</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 or %5</source>
        <comment>the five entries that erase</comment>
        <translation>%1, %2, %3, %4 oder %5</translation>
    </message>
    <message>
        <source>%1 not painted: %2</source>
        <translation>%1 nicht gemalt: %2</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Zauberstab</translation>
    </message>
</context>
<context>
    <name>VillageCount</name>
    <message>
        <source>Villages: %1/%2</source>
        <translation>Dörfer: %1/%2</translation>
    </message>
</context>
<context>
    <name>VillageRefusals</name>
    <message>
        <source>Villages can&apos;t be placed on this terrain</source>
        <translation>Auf diesem Gelände können keine Dörfer stehen</translation>
    </message>
    <message>
        <source>You can not place more then %1 on the same map.</source>
        <translation>Sie können nicht mehr als %1 auf dieselbe Karte setzen.</translation>
    </message>
    <message>
        <source>Restriction</source>
        <translation>Einschränkung</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>1 village was not placed.</source>
        <translation>1 Dorf wurde nicht gesetzt.</translation>
    </message>
    <message>
        <source>%1 villages were not placed.</source>
        <translation>%1 Dörfer wurden nicht gesetzt.</translation>
    </message>
    <message>
        <source>Villages Not Placed</source>
        <translation>Dörfer nicht gesetzt</translation>
    </message>
</context>
<context>
    <name>WindowTitle</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (schreibgeschützt)</translation>
    </message>
</context>
<context>
    <name>arvenna::ExportImageDialog</name>
    <message>
        <source>Export as Image</source>
        <translation>Als Bild exportieren</translation>
    </message>
    <message>
        <source>The &amp;whole map (%1 x %2 cells)</source>
        <translation>Die &amp;ganze Karte (%1 x %2 Zellen)</translation>
    </message>
    <message>
        <source>The &amp;selection (nothing is selected)</source>
        <translation>Die &amp;Auswahl (nichts ist ausgewählt)</translation>
    </message>
    <message>
        <source>The &amp;selection (%1 x %2 cells)</source>
        <translation>Die &amp;Auswahl (%1 x %2 Zellen)</translation>
    </message>
    <message>
        <source>Full size</source>
        <translation>Volle Größe</translation>
    </message>
    <message>
        <source>Half size</source>
        <translation>Halbe Größe</translation>
    </message>
    <message>
        <source>Third size</source>
        <translation>Drittelgröße</translation>
    </message>
    <message>
        <source>Quarter size</source>
        <translation>Viertelgröße</translation>
    </message>
    <message>
        <source>PNG (compressed)</source>
        <translation>PNG (komprimiert)</translation>
    </message>
    <message>
        <source>BMP (uncompressed)</source>
        <translation>BMP (unkomprimiert)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Cells:</source>
        <translation>Zellen:</translation>
    </message>
    <message>
        <source>&amp;Zoom:</source>
        <translation>&amp;Zoom:</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>Da&amp;tei:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>BMP pictures (*.bmp)</source>
        <translation>BMP-Bilder (*.bmp)</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 Pixel</translation>
    </message>
</context>
<context>
    <name>arvenna::MainMenus</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Brush</source>
        <translation>&amp;Pinsel</translation>
    </message>
    <message>
        <source>Shift+drag paints under the brush, Shift+right-drag erases</source>
        <translation>Umschalt+Ziehen malt unter dem Pinsel, Umschalt+Rechtsziehen löscht</translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation>&amp;Füllen</translation>
    </message>
    <message>
        <source>Shift+click fills the region of like cells</source>
        <translation>Umschalt+Klick füllt das Gebiet gleicher Zellen</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>Shift+drag draws a line of brush stamps</source>
        <translation>Umschalt+Ziehen zeichnet eine Linie aus Pinselabdrücken</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechteck</translation>
    </message>
    <message>
        <source>Shift+drag draws a filled rectangle of brush stamps</source>
        <translation>Umschalt+Ziehen zeichnet ein gefülltes Rechteck aus Pinselabdrücken</translation>
    </message>
    <message>
        <source>P&amp;ick</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <source>The next click takes the palette entry of a cell</source>
        <translation>Der nächste Klick nimmt den Paletteneintrag einer Zelle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Generate...</source>
        <translation>&amp;Erzeugen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Export as Image...</source>
        <translation>Als B&amp;ild exportieren...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Full Size</source>
        <translation>&amp;Volle Größe</translation>
    </message>
    <message>
        <source>&amp;Half Size</source>
        <translation>&amp;Halbe Größe</translation>
    </message>
    <message>
        <source>&amp;Third size</source>
        <translation>&amp;Drittelgröße</translation>
    </message>
    <message>
        <source>&amp;Quarter Size</source>
        <translation>V&amp;iertelgröße</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;1x1</source>
        <translation>&amp;1x1</translation>
    </message>
    <message>
        <source>&amp;3x3</source>
        <translation>&amp;3x3</translation>
    </message>
    <message>
        <source>&amp;5x5</source>
        <translation>&amp;5x5</translation>
    </message>
    <message>
        <source>&amp;Cross</source>
        <translation>Kreu&amp;z</translation>
    </message>
    <message>
        <source>S&amp;quare</source>
        <translation>&amp;Quadrat</translation>
    </message>
    <message>
        <source>&amp;Round</source>
        <translation>&amp;Rund</translation>
    </message>
    <message>
        <source>&amp;Bigger Brush</source>
        <translation>Pinsel &amp;vergrößern</translation>
    </message>
    <message>
        <source>S&amp;maller Brush</source>
        <translation>Pinsel ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>&amp;Scatter</source>
        <translation>&amp;Streuen</translation>
    </message>
    <message>
        <source>Every Cell (&amp;Off)</source>
        <translation>Jede Zelle (&amp;Aus)</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>S&amp;ymmetry</source>
        <translation>S&amp;ymmetrie</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <source>Mirror &amp;Left-Right</source>
        <translation>Spiegeln &amp;links-rechts</translation>
    </message>
    <message>
        <source>Mirror &amp;Top-Bottom</source>
        <translation>Spiegeln &amp;oben-unten</translation>
    </message>
    <message>
        <source>Mirror &amp;Both</source>
        <translation>Spiegeln &amp;beides</translation>
    </message>
    <message>
        <source>Rotate &amp;180°</source>
        <translation>Drehen &amp;180°</translation>
    </message>
    <message>
        <source>Rotate &amp;90° (Four Ways)</source>
        <translation>Drehen &amp;90° (vierfach)</translation>
    </message>
    <message>
        <source>Turns a square map only</source>
        <translation>Dreht nur eine quadratische Karte</translation>
    </message>
    <message>
        <source>Each Village Copy Takes the &amp;Next Tribe</source>
        <translation>Jede Dorfkopie nimmt den &amp;nächsten Stamm</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Fill &amp;Ground Only</source>
        <translation>Nur &amp;Boden füllen</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>&amp;Resize...</source>
        <translation>&amp;Größe ändern...</translation>
    </message>
    <message>
        <source>&amp;Offset...</source>
        <translation>&amp;Verschieben...</translation>
    </message>
    <message>
        <source>Re&amp;place...</source>
        <translation>&amp;Ersetzen...</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>Ü&amp;bersicht</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>&amp;Gitter zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Forests</source>
        <translation>&amp;Wälder zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Hills and Mountains</source>
        <translation>&amp;Hügel und Berge zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Rivers</source>
        <translation>&amp;Flüsse zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Villages</source>
        <translation>&amp;Dörfer zeigen</translation>
    </message>
    <message>
        <source>hidden, it is still painted and saved</source>
        <translation>ausgeblendet wird es trotzdem gemalt und gespeichert</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Edit</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>Aus&amp;wahl</translation>
    </message>
    <message>
        <source>Drag selects a rectangle, Shift+drag adds, Ctrl+drag takes away; drag the selection to move it</source>
        <translation>Ziehen wählt ein Rechteck, Umschalt+Ziehen fügt hinzu, Strg+Ziehen nimmt weg; die Auswahl ziehen verschiebt sie</translation>
    </message>
    <message>
        <source>Magic &amp;Wand</source>
        <translation>&amp;Zauberstab</translation>
    </message>
    <message>
        <source>Click selects the connected cells like the one clicked, Shift+click adds, Ctrl+click takes away</source>
        <translation>Klick wählt die zusammenhängenden Zellen wie die angeklickte, Umschalt+Klick fügt hinzu, Strg+Klick nimmt weg</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ein&amp;fügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>the selected cells keep only their ground</source>
        <translation>die ausgewählten Zellen behalten nur ihren Boden</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles auswä&amp;hlen</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Nichts auswählen</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
    <message>
        <source>Select &amp;Same</source>
        <translation>&amp;Gleiche auswählen</translation>
    </message>
    <message>
        <source>every cell of the map like the cursor cell</source>
        <translation>jede Zelle der Karte wie die Cursorzelle</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>Waagerecht s&amp;piegeln</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>&amp;Senkrecht spiegeln</translation>
    </message>
    <message>
        <source>Rotate Cl&amp;ockwise</source>
        <translation>Im Uhrzeigersinn &amp;drehen</translation>
    </message>
    <message>
        <source>Rotate Anticloc&amp;kwise</source>
        <translation>Gegen den Uhr&amp;zeigersinn drehen</translation>
    </message>
    <message>
        <source>Crop to &amp;Selection</source>
        <translation>Auf &amp;Auswahl zuschneiden</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Undo or Redo, and the name of the step</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>arvenna::MainWindow</name>
    <message>
        <source>scatter %1 %</source>
        <translation>streut %1 %</translation>
    </message>
    <message>
        <source>Village mode: choose a tribe, then Shift + left button places a village, Shift + right button removes it</source>
        <translation>Dorfmodus: einen Stamm wählen, dann setzt Umschalt + linke Taste ein Dorf, Umschalt + rechte Taste entfernt es</translation>
    </message>
</context>
<context>
    <name>arvenna::MapWidget</name>
    <message>
        <source>File &gt; New or File &gt; Open to begin</source>
        <translation>Datei &gt; Neu oder Datei &gt; Öffnen zum Beginnen</translation>
    </message>
</context>
<context>
    <name>arvenna::OffsetMapDialog</name>
    <message>
        <source>Offset Map</source>
        <translation>Karte verschieben</translation>
    </message>
    <message>
        <source>Wrap around the edges</source>
        <translation>Über die Ränder umbrechen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Empty cells</source>
        <translation>Leere Zellen</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Verschieben</translation>
    </message>
</context>
<context>
    <name>arvenna::OverviewWindow</name>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
</context>
<context>
    <name>arvenna::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>Die Sprache wechselt beim nächsten Start.</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>The memory the undo history may use; the oldest steps go first.</source>
        <translation>Der Speicher, den der Rückgängig-Verlauf nutzen darf; die ältesten Schritte gehen zuerst.</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>How often a copy of unsaved changes is kept for after a crash.</source>
        <translation>Wie oft eine Kopie ungespeicherter Änderungen für den Fall eines Absturzes angelegt wird.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Full Size</source>
        <translation>Volle Größe</translation>
    </message>
    <message>
        <source>Half Size</source>
        <translation>Halbe Größe</translation>
    </message>
    <message>
        <source>Third Size</source>
        <translation>Drittelgröße</translation>
    </message>
    <message>
        <source>Quarter Size</source>
        <translation>Viertelgröße</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>Undo &amp;history:</source>
        <translation>Rückgängig-&amp;Verlauf:</translation>
    </message>
    <message>
        <source>&amp;Recovery copy every:</source>
        <translation>&amp;Wiederherstellungskopie alle:</translation>
    </message>
    <message>
        <source>&amp;Grid colour:</source>
        <translation>&amp;Gitterfarbe:</translation>
    </message>
    <message>
        <source>&amp;Zoom at start:</source>
        <translation>&amp;Zoom beim Start:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;Shortcut:</source>
        <translation>&amp;Tastenkürzel:</translation>
    </message>
    <message>
        <source>&amp;Alternative:</source>
        <translation>&amp;Alternative:</translation>
    </message>
    <message>
        <source>Reset All to &amp;Defaults</source>
        <translation>Alle auf &amp;Standard zurücksetzen</translation>
    </message>
    <message>
        <source>%1 is already the shortcut of %2. Give that action another key first.</source>
        <translation>%1 ist schon das Tastenkürzel von %2. Geben Sie dieser Aktion zuerst eine andere Taste.</translation>
    </message>
    <message>
        <source>Grid Colour</source>
        <translation>Gitterfarbe</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>arvenna::ReplaceLookDialog</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>In the selected cells.</source>
        <translation>In den ausgewählten Zellen.</translation>
    </message>
    <message>
        <source>In the whole map.</source>
        <translation>In der ganzen Karte.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace by</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Villages of %1</source>
        <translation>Dörfer von %1</translation>
    </message>
    <message>
        <source>Nothing (take it away)</source>
        <translation>Nichts (entfernen)</translation>
    </message>
    <message>
        <source>1 cell matches.</source>
        <translation>1 Zelle passt.</translation>
    </message>
    <message>
        <source>%1 cells match.</source>
        <translation>%1 Zellen passen.</translation>
    </message>
    <message>
        <source>1 village there will be removed.</source>
        <translation>1 Dorf dort wird entfernt.</translation>
    </message>
    <message>
        <source>%1 villages there will be removed.</source>
        <translation>%1 Dörfer dort werden entfernt.</translation>
    </message>
</context>
<context>
    <name>arvenna::ReshapeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>arvenna::ResizeMapDialog</name>
    <message>
        <source>Resize Map</source>
        <translation>Kartengröße ändern</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Anker</translation>
    </message>
    <message>
        <source>New cells</source>
        <translation>Neue Zellen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>Nordwesten</translation>
    </message>
    <message>
        <source>north</source>
        <translation>Norden</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>Nordosten</translation>
    </message>
    <message>
        <source>west</source>
        <translation>Westen</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>east</source>
        <translation>Osten</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>Südwesten</translation>
    </message>
    <message>
        <source>south</source>
        <translation>Süden</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>Südosten</translation>
    </message>
    <message>
        <source>Keep the %1 of the map in place</source>
        <translation>Den %1 der Karte an seinem Platz lassen</translation>
    </message>
    <message>
        <source>Now %1 x %2 cells.</source>
        <translation>Jetzt %1 x %2 Zellen.</translation>
    </message>
</context>
<context>
    <name>arvenna::TribeChooser</name>
    <message>
        <source>Select a Tribe</source>
        <translation>Einen Stamm wählen</translation>
    </message>
</context>
</TS>
