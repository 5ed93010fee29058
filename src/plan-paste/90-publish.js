window.OVL_PLANPASTE = { parse, parseAuthLetter, personName, titleCase };
