// Practice and doctor identities (OVL_PROVIDERS); not written yet.
