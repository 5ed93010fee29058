window.OVL_TEMPLATES = Object.freeze({ LIST, BY_ID, KINDS, SYNONYMS, didYouMean });
