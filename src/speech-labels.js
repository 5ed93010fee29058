// The reader of spoken labels and values (OVL_SPEECH); not written yet.
