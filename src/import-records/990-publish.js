window.OVL_CCDA = { parseCcda, cleanPerson, readFiles, unzip, guessRecord, isVisitKind, problemOfRow };
