// The guide's one behaviour: its print button prints this page alone (inside
// the program's dialog, the frame's own document, not the window behind it).
document.getElementById('print-guide').addEventListener('click', () => window.print());
