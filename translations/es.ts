<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Card 1</source>
        <extracomment>Form1 frame caption, 217 px; frmBingo800 frame caption, 201 px</extracomment>
        <translation>Cartón 1</translation>
    </message>
    <message>
        <source>Card 2</source>
        <extracomment>Form1 frame caption, 217 px; frmBingo800 frame caption, 201 px</extracomment>
        <translation>Cartón 2</translation>
    </message>
    <message>
        <source>Card 3</source>
        <extracomment>Form1 frame caption, 217 px</extracomment>
        <translation>Cartón 3</translation>
    </message>
    <message>
        <source>Card 4</source>
        <extracomment>Form1 frame caption, 217 px</extracomment>
        <translation>Cartón 4</translation>
    </message>
    <message>
        <source>Current Game</source>
        <extracomment>Form1 frame caption, 129 px; frmBingo800 frame caption, 129 px</extracomment>
        <translation>Partida actual</translation>
    </message>
    <message>
        <source>Drawn Numbers</source>
        <extracomment>Form1 frame caption, 169 px; frmBingo800 frame caption, 401 px</extracomment>
        <translation>Números cantados</translation>
    </message>
    <message>
        <source>Current Number</source>
        <extracomment>Form1 label, 89 x 41 px; frmBingo800 label, 89 x 41 px</extracomment>
        <translation>Número actual</translation>
    </message>
    <message>
        <source>Bingo</source>
        <extracomment>Form1 button, 81 px; frmBingo800 button, 81 px; frmLogo label, 113 x 57 px</extracomment>
        <translation>Bingo</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>a menu on the menu bar; its access key (&amp;), if any, unlike the other menus&apos;. Form1 menu bar: &amp;Game, O&amp;ptions, &amp;Cards, S&amp;peed; frmBingo800 menu bar: &amp;Game, O&amp;ptions, Speed</extracomment>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 &amp;Game menu; frmBingo800 &amp;Game menu</extracomment>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 &amp;Game menu; frmBingo800 &amp;Game menu</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <extracomment>a menu on the menu bar; its access key (&amp;), if any, unlike the other menus&apos;. Form1 menu bar: &amp;Game, O&amp;ptions, &amp;Cards, S&amp;peed; frmBingo800 menu bar: &amp;Game, O&amp;ptions, Speed</extracomment>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Single Bingo</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu; frmBingo800 O&amp;ptions menu</extracomment>
        <translation>Una línea</translation>
    </message>
    <message>
        <source>Letter T</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu; frmBingo800 O&amp;ptions menu</extracomment>
        <translation>Letra T</translation>
    </message>
    <message>
        <source>4 Corners</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu</extracomment>
        <translation>4 esquinas</translation>
    </message>
    <message>
        <source>Letter H</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu; frmBingo800 O&amp;ptions menu</extracomment>
        <translation>Letra H</translation>
    </message>
    <message>
        <source>Letter X</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu; frmBingo800 O&amp;ptions menu</extracomment>
        <translation>Letra X</translation>
    </message>
    <message>
        <source>Picture Frame</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu; frmBingo800 O&amp;ptions menu</extracomment>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Number 7</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu; frmBingo800 O&amp;ptions menu</extracomment>
        <translation>Número 7</translation>
    </message>
    <message>
        <source>Letter Z</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu; frmBingo800 O&amp;ptions menu</extracomment>
        <translation>Letra Z</translation>
    </message>
    <message>
        <source>Letter N</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu; frmBingo800 O&amp;ptions menu</extracomment>
        <translation>Letra N</translation>
    </message>
    <message>
        <source>Cover All</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 O&amp;ptions menu; frmBingo800 O&amp;ptions menu</extracomment>
        <translation>Cartón lleno</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <extracomment>a menu on the menu bar; its access key (&amp;), if any, unlike the other menus&apos;. Form1 menu bar: &amp;Game, O&amp;ptions, &amp;Cards, S&amp;peed</extracomment>
        <translation>&amp;Cartones</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <extracomment>a menu on the menu bar; its access key (&amp;), if any, unlike the other menus&apos;. Form1 menu bar: &amp;Game, O&amp;ptions, &amp;Cards, S&amp;peed</extracomment>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>Slower</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 S&amp;peed menu; frmBingo800 Speed menu</extracomment>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Faster</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. Form1 S&amp;peed menu; frmBingo800 Speed menu</extracomment>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>the Pause/Resume button: what a press will do. frmBingo800 button, 81 px; Form1 button, 81 px</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>4  Corners</source>
        <extracomment>a menu item; its access key (&amp;), if any, unlike the other items&apos; of its menu. frmBingo800 O&amp;ptions menu</extracomment>
        <translation>4 esquinas</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>a menu on the menu bar; its access key (&amp;), if any, unlike the other menus&apos;. frmBingo800 menu bar: &amp;Game, O&amp;ptions, Speed</extracomment>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Tarnwick</source>
        <extracomment>frmLogo label, 153 x 49 px</extracomment>
        <translation>Tarnwick</translation>
    </message>
    <message>
        <source>Presents</source>
        <extracomment>frmLogo label, 113 x 41 px</extracomment>
        <translation>Presenta</translation>
    </message>
    <message>
        <source>Welcome to BINGO!</source>
        <extracomment>Form1 message line, 289 x 41 px, one line; frmBingo800 message line, 289 x 33 px, one line</extracomment>
        <translation>¡Bienvenido al BINGO!</translation>
    </message>
    <message>
        <source>Computer Wins!</source>
        <extracomment>Form1 message line, 289 x 41 px, one line; frmBingo800 message line, 289 x 33 px, one line</extracomment>
        <translation>¡Ha ganado el ordenador!</translation>
    </message>
    <message>
        <source>You Win!</source>
        <extracomment>Form1 message line, 289 x 41 px, one line; frmBingo800 message line, 289 x 33 px, one line</extracomment>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>No Bingo</source>
        <extracomment>Form1 message line, 289 x 41 px, one line; frmBingo800 message line, 289 x 33 px, one line</extracomment>
        <translation>No hay bingo</translation>
    </message>
    <message>
        <source>No bingo</source>
        <extracomment>Form1 message line, 289 x 41 px, one line; frmBingo800 message line, 289 x 33 px, one line</extracomment>
        <translation>No hay bingo</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>the Pause/Resume button: what a press will do. Form1 button, 81 px; frmBingo800 button, 81 px</extracomment>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>%1, %2, marked</source>
        <extracomment>for screen readers, a card&apos;s cell: %1 the card (&quot;Card 1&quot;, &quot;Computer&quot;), %2 its column letter and number (&quot;B 7&quot;), or the letter alone; marked by the player or the call</extracomment>
        <translation>%1, %2, marcado</translation>
    </message>
    <message>
        <source>%1, %2, unmarked</source>
        <extracomment>for screen readers, a card&apos;s cell: %1 the card (&quot;Card 1&quot;, &quot;Computer&quot;), %2 its column letter and number (&quot;B 7&quot;), or the letter alone; not marked</extracomment>
        <translation>%1, %2, sin marcar</translation>
    </message>
    <message>
        <source>%1, %2, blank</source>
        <extracomment>for screen readers, a card&apos;s cell: %1 the card (&quot;Card 1&quot;, &quot;Computer&quot;), %2 its column letter and number (&quot;B 7&quot;), or the letter alone; no number dealt yet</extracomment>
        <translation>%1, %2, vacío</translation>
    </message>
    <message>
        <source>%1, %2, free</source>
        <extracomment>for screen readers, a card&apos;s cell: %1 the card (&quot;Card 1&quot;, &quot;Computer&quot;), %2 its column letter and number (&quot;B 7&quot;), or the letter alone; the free centre</extracomment>
        <translation>%1, %2, libre</translation>
    </message>
    <message>
        <source>%1 row %2</source>
        <extracomment>for screen readers, a square&apos;s place: %1 its column letter, %2 its row</extracomment>
        <translation>%1 fila %2</translation>
    </message>
    <message>
        <source>%1, %2, in the pattern</source>
        <extracomment>for screen readers, a square of the Current Game grid: %1 the pattern, %2 its place</extracomment>
        <translation>%1, %2, en la figura</translation>
    </message>
    <message>
        <source>%1, %2, not in the pattern</source>
        <extracomment>for screen readers, a square of the Current Game grid: %1 the pattern, %2 its place</extracomment>
        <translation>%1, %2, fuera de la figura</translation>
    </message>
    <message>
        <source>In the pattern: %1</source>
        <extracomment>for screen readers, the Current Game frame&apos;s description: %1 the places of the pattern&apos;s squares</extracomment>
        <translation>En la figura: %1</translation>
    </message>
    <message>
        <source>No square is in the pattern</source>
        <extracomment>for screen readers, the Current Game frame&apos;s description</extracomment>
        <translation>Ninguna casilla está en la figura</translation>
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
        <translation>Juego de bingo</translation>
    </message>
    <message>
        <source>Play 75-number bingo against the computer</source>
        <extracomment>the desktop entry&apos;s Comment</extracomment>
        <translation>Juega al bingo de 75 bolas contra el ordenador</translation>
    </message>
    <message>
        <source>bingo;75-ball;card;numbers;</source>
        <extracomment>the desktop entry&apos;s Keywords: words to search by, each ended by ;</extracomment>
        <translation>bingo;75 bolas;cartón;números;</translation>
    </message>
    <message>
        <source>A bingo game for one player against the computer. Choose one of ten winning patterns, from a single line to a full card, and start a game: a number is called every few seconds, the computer marks its own card, and you mark yours by clicking. Claim with the Bingo button once your card shows the pattern, but only numbers really called count.</source>
        <extracomment>the metainfo&apos;s description, a paragraph</extracomment>
        <translation>Un juego de bingo para un jugador contra el ordenador. Elige una de las diez figuras ganadoras, desde una sola línea hasta el cartón lleno, y empieza una partida: cada pocos segundos se canta un número, el ordenador marca su cartón y tú marcas los tuyos con un clic. Canta bingo con el botón Bingo cuando tu cartón muestre la figura, pero solo cuentan los números que de verdad se han cantado.</translation>
    </message>
    <message>
        <source>The large window holds up to four cards of yours, the compact one for small screens two. You can pause, slow down or speed up the calling.</source>
        <extracomment>the metainfo&apos;s description, a paragraph</extracomment>
        <translation>La ventana grande tiene hasta cuatro cartones tuyos; la compacta, para pantallas pequeñas, dos. Puedes pausar, ralentizar o acelerar el canto de los números.</translation>
    </message>
    <message>
        <source>A game in the large window</source>
        <extracomment>the metainfo&apos;s caption of the screenshot of a game</extracomment>
        <translation>Una partida en la ventana grande</translation>
    </message>
    <message>
        <source>bingo</source>
        <extracomment>the metainfo&apos;s keywords: one word to search by</extracomment>
        <translation>bingo</translation>
    </message>
    <message>
        <source>75-ball</source>
        <extracomment>the metainfo&apos;s keywords: one word to search by</extracomment>
        <translation>75 bolas</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <extracomment>a key&apos;s name, as a keyboard labels it. the shortcut Ctrl+N in the Form1 &amp;Game menu</extracomment>
        <translation>Ctrl</translation>
    </message>
</context>
</TS>
