window.OVL_STATEMENT = { read, looksLikeStatement };
