<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Bingo</name>
    <message>
        <source>Tarnwick Bingo</source>
        <extracomment>Form1 window title; frmBingo800 window title</extracomment>
        <translation>Tarnwick Bingo</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Form1 frame caption, 217 px; frmBingo800 frame caption, 201 px</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Card 1</source>
        <extracomment>Form1 frame caption, 217 px; frmBingo800 frame caption, 201 px</extracomment>
        <translation>Karte 1</translation>
    </message>
    <message>
        <source>Card 2</source>
        <extracomment>Form1 frame caption, 217 px; frmBingo800 frame caption, 201 px</extracomment>
        <translation>Karte 2</translation>
    </message>
    <message>
        <source>Card 3</source>
        <extracomment>Form1 frame caption, 217 px</extracomment>
        <translation>Karte 3</translation>
    </message>
    <message>
        <source>Card 4</source>
        <extracomment>Form1 frame caption, 217 px</extracomment>
        <translation>Karte 4</translation>
    </message>
    <message>
        <source>Current Game</source>
        <extracomment>Form1 frame caption, 129 px; frmBingo800 frame caption, 129 px</extracomment>
        <translation>Aktuelles Spiel</translation>
    </message>
    <message>
        <source>Drawn Numbers</source>
        <extracomment>Form1 frame caption, 169 px; frmBingo800 frame caption, 401 px</extracomment>
        <translation>Gezogene Zahlen</translation>
    </message>
    <message>
        <source>Current Number</source>
        <extracomment>Form1 label, 89 x 41 px; frmBingo800 label, 89 x 41 px</extracomment>
        <translation>Aktuelle Zahl</translation>
    </message>
    <message>
        <source>Bingo</source>
        <extracomment>Form1 button, 81 px; frmBingo800 button, 81 px; frmLogo label, 113 x 57 px</extracomment>
        <translation>Bingo</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>a menu on the menu bar; its access key (&amp;), if any, unlike the other menus&apos;. Form1 menu bar: &amp;Game, O&amp;ptions, &amp;Cards, S&amp;peed; frmBingo800 menu bar: &amp;Game, O&amp;ptions, Speed</extracomment>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 &amp;Game menu; frmBingo800 &amp;Game menu</extracomment>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 &amp;Game menu; frmBingo800 &amp;Game menu</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <extracomment>a menu on the menu bar; its access key (&amp;), if any, unlike the other menus&apos;. Form1 menu bar: &amp;Game, O&amp;ptions, &amp;Cards, S&amp;peed; frmBingo800 menu bar: &amp;Game, O&amp;ptions, Speed</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Single Bingo</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu; frmBingo800 O&amp;ptions menu</extracomment>
        <translation>Eine Reihe</translation>
    </message>
    <message>
        <source>Letter T</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu; frmBingo800 O&amp;ptions menu</extracomment>
        <translation>Buchstabe T</translation>
    </message>
    <message>
        <source>4 Corners</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu</extracomment>
        <translation>4 Ecken</translation>
    </message>
    <message>
        <source>Letter H</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu; frmBingo800 O&amp;ptions menu</extracomment>
        <translation>Buchstabe H</translation>
    </message>
    <message>
        <source>Letter X</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu; frmBingo800 O&amp;ptions menu</extracomment>
        <translation>Buchstabe X</translation>
    </message>
    <message>
        <source>Picture Frame</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu; frmBingo800 O&amp;ptions menu</extracomment>
        <translation>Bilderrahmen</translation>
    </message>
    <message>
        <source>Number 7</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu; frmBingo800 O&amp;ptions menu</extracomment>
        <translation>Ziffer 7</translation>
    </message>
    <message>
        <source>Letter Z</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu; frmBingo800 O&amp;ptions menu</extracomment>
        <translation>Buchstabe Z</translation>
    </message>
    <message>
        <source>Letter N</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu; frmBingo800 O&amp;ptions menu</extracomment>
        <translation>Buchstabe N</translation>
    </message>
    <message>
        <source>Cover All</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu; frmBingo800 O&amp;ptions menu</extracomment>
        <translation>Volle Karte</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <extracomment>a menu on the menu bar; its access key (&amp;), if any, unlike the other menus&apos;. Form1 menu bar: &amp;Game, O&amp;ptions, &amp;Cards, S&amp;peed</extracomment>
        <translation>&amp;Karten</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <extracomment>a menu on the menu bar; its access key (&amp;), if any, unlike the other menus&apos;. Form1 menu bar: &amp;Game, O&amp;ptions, &amp;Cards, S&amp;peed</extracomment>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>Slower</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 S&amp;peed menu; frmBingo800 Speed menu</extracomment>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Faster</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 S&amp;peed menu; frmBingo800 Speed menu</extracomment>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>the Pause/Resume button: what a press will do. frmBingo800 button, 81 px; Form1 button, 81 px</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>4  Corners</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. frmBingo800 O&amp;ptions menu</extracomment>
        <translation>4 Ecken</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>a menu on the menu bar; its access key (&amp;), if any, unlike the other menus&apos;. frmBingo800 menu bar: &amp;Game, O&amp;ptions, Speed</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Tarnwick</source>
        <extracomment>frmLogo label, 153 x 49 px</extracomment>
        <translation>Tarnwick</translation>
    </message>
    <message>
        <source>Presents</source>
        <extracomment>frmLogo label, 113 x 41 px</extracomment>
        <translation>präsentiert</translation>
    </message>
    <message>
        <source>Welcome to BINGO!</source>
        <extracomment>Form1 message line, 289 x 41 px, one line; frmBingo800 message line, 289 x 33 px, one line</extracomment>
        <translation>Willkommen beim BINGO!</translation>
    </message>
    <message>
        <source>Computer Wins!</source>
        <extracomment>Form1 message line, 289 x 41 px, one line; frmBingo800 message line, 289 x 33 px, one line</extracomment>
        <translation>Der Computer hat gewonnen!</translation>
    </message>
    <message>
        <source>You Win!</source>
        <extracomment>Form1 message line, 289 x 41 px, one line; frmBingo800 message line, 289 x 33 px, one line</extracomment>
        <translation>Du hast gewonnen!</translation>
    </message>
    <message>
        <source>No Bingo</source>
        <extracomment>Form1 message line, 289 x 41 px, one line; frmBingo800 message line, 289 x 33 px, one line</extracomment>
        <translation>Kein Bingo</translation>
    </message>
    <message>
        <source>No bingo</source>
        <extracomment>Form1 message line, 289 x 41 px, one line; frmBingo800 message line, 289 x 33 px, one line</extracomment>
        <translation>Kein Bingo</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>the Pause/Resume button: what a press will do. Form1 button, 81 px; frmBingo800 button, 81 px</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>%1, %2, marked</source>
        <extracomment>for screen readers, a card&apos;s cell: %1 the card (&quot;Card 1&quot;, &quot;Computer&quot;), %2 its column letter and number (&quot;B 7&quot;), or the letter alone; marked by the player or the call</extracomment>
        <translation>%1, %2, markiert</translation>
    </message>
    <message>
        <source>%1, %2, unmarked</source>
        <extracomment>for screen readers, a card&apos;s cell: %1 the card (&quot;Card 1&quot;, &quot;Computer&quot;), %2 its column letter and number (&quot;B 7&quot;), or the letter alone; not marked</extracomment>
        <translation>%1, %2, nicht markiert</translation>
    </message>
    <message>
        <source>%1, %2, blank</source>
        <extracomment>for screen readers, a card&apos;s cell: %1 the card (&quot;Card 1&quot;, &quot;Computer&quot;), %2 its column letter and number (&quot;B 7&quot;), or the letter alone; no number dealt yet</extracomment>
        <translation>%1, %2, leer</translation>
    </message>
    <message>
        <source>%1, %2, free</source>
        <extracomment>for screen readers, a card&apos;s cell: %1 the card (&quot;Card 1&quot;, &quot;Computer&quot;), %2 its column letter and number (&quot;B 7&quot;), or the letter alone; the free centre</extracomment>
        <translation>%1, %2, frei</translation>
    </message>
    <message>
        <source>%1 row %2</source>
        <extracomment>for screen readers, a square&apos;s place: %1 its column letter, %2 its row</extracomment>
        <translation>%1 Zeile %2</translation>
    </message>
    <message>
        <source>%1, %2, in the pattern</source>
        <extracomment>for screen readers, a square of the Current Game grid: %1 the pattern, %2 its place</extracomment>
        <translation>%1, %2, im Muster</translation>
    </message>
    <message>
        <source>%1, %2, not in the pattern</source>
        <extracomment>for screen readers, a square of the Current Game grid: %1 the pattern, %2 its place</extracomment>
        <translation>%1, %2, nicht im Muster</translation>
    </message>
    <message>
        <source>In the pattern: %1</source>
        <extracomment>for screen readers, the Current Game frame&apos;s description: %1 the places of the pattern&apos;s squares</extracomment>
        <translation>Im Muster: %1</translation>
    </message>
    <message>
        <source>No square is in the pattern</source>
        <extracomment>for screen readers, the Current Game frame&apos;s description</extracomment>
        <translation>Kein Feld ist im Muster</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Tarnwick Bingo</source>
        <extracomment>the desktop entry&apos;s Name</extracomment>
        <translation>Tarnwick Bingo</translation>
    </message>
    <message>
        <source>Bingo Game</source>
        <extracomment>the desktop entry&apos;s GenericName</extracomment>
        <translation>Bingospiel</translation>
    </message>
    <message>
        <source>Play 75-number bingo against the computer</source>
        <extracomment>the desktop entry&apos;s Comment</extracomment>
        <translation>Bingo mit 75 Zahlen gegen den Computer spielen</translation>
    </message>
    <message>
        <source>bingo;75-ball;card;numbers;</source>
        <extracomment>the desktop entry&apos;s Keywords: words to search by, each ended by ;</extracomment>
        <translation>Bingo;75 Kugeln;Karte;Zahlen;</translation>
    </message>
    <message>
        <source>A bingo game for one player against the computer. Choose one of ten winning patterns, from a single line to a full card, and start a game: a number is called every few seconds, the computer marks its own card, and you mark yours by clicking. Claim with the Bingo button once your card shows the pattern, but only numbers really called count.</source>
        <extracomment>the metainfo&apos;s description, a paragraph</extracomment>
        <translation>Ein Bingospiel für einen Spieler gegen den Computer. Wähle eines von zehn Gewinnmustern, von einer einzelnen Reihe bis zur vollen Karte, und starte ein Spiel: Alle paar Sekunden wird eine Zahl gezogen, der Computer markiert seine eigene Karte und du markierst deine mit einem Klick. Rufe Bingo mit der Schaltfläche „Bingo“, sobald deine Karte das Muster zeigt – es zählen aber nur wirklich gezogene Zahlen.</translation>
    </message>
    <message>
        <source>The large window holds up to four cards of yours, the compact one for small screens two. You can pause, slow down or speed up the calling.</source>
        <extracomment>the metainfo&apos;s description, a paragraph</extracomment>
        <translation>Das große Fenster fasst bis zu vier deiner Karten, das kompakte für kleine Bildschirme zwei. Du kannst das Ziehen anhalten, verlangsamen oder beschleunigen.</translation>
    </message>
    <message>
        <source>A game in the large window</source>
        <extracomment>the metainfo&apos;s caption of the screenshot of a game</extracomment>
        <translation>Ein Spiel im großen Fenster</translation>
    </message>
    <message>
        <source>bingo</source>
        <extracomment>the metainfo&apos;s keywords: one word to search by</extracomment>
        <translation>Bingo</translation>
    </message>
    <message>
        <source>75-ball</source>
        <extracomment>the metainfo&apos;s keywords: one word to search by</extracomment>
        <translation>75 Kugeln</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <extracomment>a key&apos;s name, as a keyboard labels it. the shortcut Ctrl+N in the Form1 &amp;Game menu</extracomment>
        <translation>Strg</translation>
    </message>
</context>
</TS>
