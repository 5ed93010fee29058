window.OVL_CCDA = { parseCcda, cleanPerson };
