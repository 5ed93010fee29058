window.OVL_PLANPASTE = { parse, personName, titleCase };
