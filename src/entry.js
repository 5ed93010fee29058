// The entry screen (OVL_ENTRY); not written yet.
