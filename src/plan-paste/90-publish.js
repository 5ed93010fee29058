window.OVL_PLANPASTE = { parse, parseAuthLetter, letterPrefill, personName, titleCase };
