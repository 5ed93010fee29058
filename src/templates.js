// The paper-shaped entry templates (OVL_TEMPLATES); not written yet.
