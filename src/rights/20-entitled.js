// "What You're Entitled To" and "How To Get It Right Now". The texts are the
// program's own markup (a few words in bold); no value ever goes into them.

const ENTITLED = [
  {
    title: 'From Your Doctors, Hospitals, Labs, And Other Providers',
    items: [
      ['Your whole designated record set: your medical records <b>and your billing records</b> (itemized bills with every code, claims sent to your plan, payment records).', '45 CFR 164.501; 164.524(a)(1)'],
      ['Within <b>30 days</b> of your request. They get one extra 30 days only if they tell you in writing, within the first 30 days, why and when.', '45 CFR 164.524(b)(2)'],
      ['<b>Electronically</b>, in the form you ask for when they can readily produce it (otherwise an electronic form you agree on).', '45 CFR 164.524(c)(2)(ii)'],
      ['<b>Sent straight to anyone you name</b> (a family member, an advocate, or an app) when you ask in writing, signed, saying who and where. Since a 2020 court decision this applies to an electronic copy of what is in their electronic health record.', '45 CFR 164.524(c)(3)(ii)'],
      ['Only a <b>reasonable, cost-based fee</b>: the labor of copying, supplies, and postage. No charge for searching or retrieving.', '45 CFR 164.524(c)(4)'],
      ['<b>Fix mistakes:</b> ask them to correct (amend) your records. They must act within 60 days (one 30-day extension, with a written reason).', '45 CFR 164.526'],
      ['They and their record-system companies <b>may not block or slow down</b> your access to electronic health information ("information blocking").', '45 CFR 171.103'],
      ['Certified electronic record systems must be able to <b>export all of a patient\'s electronic health information</b>.', '45 CFR 170.315(b)(10)'],
    ],
  },
  {
    title: 'If You Have Medicare',
    items: [
      ['Ask any doctor, hospital, or supplier <b>in writing</b> for an <b>itemized statement</b> of every item and service. They must give it <b>within 30 days</b>.', 'Social Security Act §1806(b); 42 U.S.C. 1395b-7'],
      ['When something on it is wrong and you report it, Medicare must review it <b>within 90 days</b>.', 'Social Security Act §1806(b); 42 U.S.C. 1395b-7'],
    ],
  },
  {
    title: 'If You Have No Insurance Or Are Paying Yourself',
    items: [
      ['A <b>Good Faith Estimate</b> of the cost before scheduled care (and whenever you ask).', '45 CFR 149.610'],
      ['A bill <b>$400 or more above</b> the estimate can be disputed <b>within 120 days</b> of the bill.', '45 CFR 149.620'],
    ],
  },
  {
    title: 'From Your Health Plan',
    items: [
      ['The plan\'s records about you (claims, payments, enrollment, case or medical management records) are a designated record set too, under the same 30-day and electronic-copy rules.', '45 CFR 164.501; 164.524'],
      ['On a denied claim, the plan must tell you, when you ask, the <b>diagnosis code and treatment code and what they mean</b>.', '45 CFR 147.136(b)(2)(ii)(E); 147.136(b)(3)(ii)(E)'],
      ['<b>Employer plans:</b> after a denial, all documents, records, and other information relevant to your claim, <b>free</b>.', '29 CFR 2560.503-1(h)(2)(iii)'],
      ['<b>Employer plans:</b> the denial must give the specific reason, the plan rule it rests on, what information would fix it, and how to appeal.', '29 CFR 2560.503-1(g)(1)(i)–(iv)'],
      ['<b>Medicare Advantage, Medicaid, CHIP, and Marketplace plans:</b> your claims and encounter information through an app (the Patient Access API) <b>no later than one business day</b> after a claim is processed; prior authorization information is added starting <b>January 1, 2027</b>.', '42 CFR 422.119(b); 42 CFR 431.60(b); 45 CFR 156.221(b)'],
    ],
  },
];

const HOW_NOW = [
  ['<b>Download it yourself, today.</b> Your doctor\'s or hospital\'s patient portal (MyChart and others) has a download button for your health record (.zip or .xml). Bring it in with <b>Add Records → Download</b>.', ''],
  ['<b>Your health plan\'s website or app.</b> Copy the claims, admissions, and authorizations pages and use <b>Add Records → Paste From My Health Plan\'s Website</b>. Medicare Advantage, Medicaid, CHIP, and Marketplace plans must also offer your claims through an app.', '42 CFR 422.119; 431.60; 45 CFR 156.221'],
  ['<b>Ask in writing.</b> OVL writes a <b>Request My Records</b> letter that cites the law and asks for everything (the itemized bill with every code: CPT/HCPCS, revenue codes, ICD-10 diagnosis codes; all claims and EOBs with reason codes; an electronic copy), and logs it in Appeals &amp; Communications with the legal deadline.', '45 CFR 164.524'],
  ['<b>Medicare?</b> Also ask for the Medicare itemized statement (the letter includes it).', 'Social Security Act §1806(b)'],
  ['<b>Keep proof.</b> Note the date and how you sent it (portal message, email, mail, fax, in person). The 30 days start when they receive it.', ''],
];
