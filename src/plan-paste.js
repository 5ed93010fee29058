// The reader of pasted health-plan pages (OVL_PLANPASTE); not written yet.
