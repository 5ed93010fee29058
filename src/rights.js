// Patient rights texts and letters (OVL_RIGHTS); not written yet.
