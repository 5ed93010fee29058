// The bill and explanation-of-benefits readers (OVL_BILLS); not written yet.
