// Diagnoses the assessment lists against a visit: "E11.9: Type 2 diabetes".
const LISTED_CODE = new RegExp(`\\b(${DIAGNOSIS_CODE})\\s*:`, 'g');

function assessmentDiagnoses(doc) {
  for (const section of doc.sections) {
    if (section.key !== 'assessment' && section.key !== 'assessmentPlan') continue;
    for (const table of section.tables) {
      const encounter = column(table.headers, (h) => h.includes('encounter'));
      const date = column(table.headers, (h) => h.includes('date'));
      for (const row of table.rows) {
        const codes = [...row.join(' ').matchAll(LISTED_CODE)].map((match) => match[1]);
        if (!codes.length) continue;
        const num = encounter >= 0 ? lastDigits(row[encounter]) : '';
        const visit = (num && doc.encounters.find((candidate) => candidate.num === num))
          || (date >= 0 && row[date] && doc.encounters.find((candidate) => candidate.date === row[date]));
        if (!visit) continue;
        for (const code of codes) if (!visit.diagnoses.includes(code)) visit.diagnoses.push(code);
      }
    }
  }
}
