// The statement reader (OVL_STATEMENT); not written yet.
