window.OVL_SPEECH = Object.freeze({
  read, readValue, readDate, readCode, readMoney, findAmounts, joinSpokenCode, applySpelling,
  wordsToDigits, splitFree, labelsFor,
});
