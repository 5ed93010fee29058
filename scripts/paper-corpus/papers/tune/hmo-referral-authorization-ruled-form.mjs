// An HMO medical group's referral authorization printed as a form of ruled
// boxes, each with a tiny caption in its top-left corner: the referring
// primary care doctor and the specialist referred to (each with NPI), the
// status as check boxes ([X] APPROVED), visits authorized, valid dates,
// the authorization number, diagnosis codes and the codes of the services
// allowed. The medical group's name heads the form; the health plan is one
// box among the others.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Golden Valley Health HMO',
    decision: 'Approved',
    letterDate: '2026-04-22',
    authNo: 'SFMG-R-2604-00817',
    service: 'Gastroenterology consult and follow-up',
    units: 3,
    from: '2026-04-22',
    to: '2026-07-21',
    requestedBy: 'Anjali Raghunathan, MD',
    practice: 'Foothill Digestive Health',
    doctor: 'Tobias Lindqvist, MD',
    npi: '1588206471',
  },
};

function layout(c, font) {
  const h = c.header;
  const box = (caption, value, span = 1) => `<td colspan="${span}"><div class="cap">${esc(caption)}</div><div class="val">${value}</div></td>`;
  const check = (on, label) => `[${on ? 'X' : '&nbsp;'}] ${label}`;
  const body = `<div class="head"><div><b>SIERRA FOOTHILLS MEDICAL GROUP</b><br>Referral Management &middot; 1450 Oak Hollow Rd, Auburn, CA 95603<br>Ph (530) 555-0124 &middot; Fax (530) 555-0125</div>
<div class="ttl">REFERRAL<br>AUTHORIZATION</div></div>
<table class="form">
<tr>${box('1. AUTHORIZATION NO.', esc(h.authNo), 2)}${box('2. DATE ISSUED', date(h.letterDate, 'mdy'))}${box('3. STATUS', `${check(true, 'APPROVED')} ${check(false, 'DENIED')} ${check(false, 'MODIFIED')}`, 3)}</tr>
<tr>${box('4. MEMBER NAME', 'OKAFOR, BEATRICE N', 2)}${box('5. DOB', '11/03/1961')}${box('6. MEMBER ID', 'GVH-118802456-01', 2)}${box('7. HEALTH PLAN', esc(h.plan))}</tr>
<tr>${box('8. REFERRING PCP', esc(h.requestedBy), 3)}${box('9. PCP NPI', '1972604318', 3)}</tr>
<tr>${box('10. REFERRED TO (SPECIALIST)', esc(h.doctor), 2)}${box('11. PRACTICE', esc(h.practice), 2)}${box('12. SPECIALIST NPI', esc(h.npi), 2)}</tr>
<tr>${box('13. SPECIALTY / SERVICE', esc(h.service), 3)}${box('14. VISITS AUTH.', String(h.units))}${box('15. VALID FROM', date(h.from, 'mdy'))}${box('16. VALID THRU', date(h.to, 'mdy'))}</tr>
<tr>${box('17. DIAGNOSIS (ICD-10)', 'K21.9 &nbsp; R13.10 &nbsp; D50.9', 3)}${box('18. SERVICES AUTHORIZED (CPT)', '99204 &nbsp; 99213 x2', 3)}</tr>
<tr>${box('19. PLACE OF SERVICE', '11 - OFFICE', 2)}${box('20. COMMENTS', 'EGD IF NEEDED REQUIRES SEPARATE AUTH. PT TO CALL SPECIALIST TO SCHEDULE.', 4)}</tr>
</table>
<div class="note">THIS AUTHORIZATION IS VALID ONLY FOR THE SERVICES, PROVIDER AND DATES SHOWN AND ONLY IF THE MEMBER IS ELIGIBLE ON THE DATE OF SERVICE.
SERVICES NOT LISTED ABOVE, OR GIVEN AFTER THE VALID THRU DATE, NEED A NEW AUTHORIZATION. SPECIALIST: SEND CONSULT NOTES TO THE REFERRING PCP.
BILL SIERRA FOOTHILLS MEDICAL GROUP CLAIMS, PO BOX 2780, AUBURN, CA 95604, QUOTING THE AUTHORIZATION NO.</div>
<div class="sig">REVIEWED BY: M. ALVARADO, RN &nbsp;&nbsp; UM COORDINATOR &nbsp;&nbsp; PAGE 1 OF 1</div>
<div class="copies">WHITE - SPECIALIST &nbsp; YELLOW - PCP &nbsp; PINK - MEMBER</div>`;
  return page({
    title: 'Referral Authorization', font, size: '8.5pt', margin: '0.5in', body, css: `
  .head { display: flex; justify-content: space-between; margin-bottom: 6pt; } .ttl { font-size: 14pt; font-weight: bold; text-align: right; border: 2px solid #000; padding: 3pt 6pt; }
  .form { width: 100%; table-layout: fixed; } .form td { border: 1px solid #000; padding: 1pt 3pt 4pt; height: 30pt; }
  .cap { font-size: 5.5pt; } .val { font-size: 8.5pt; font-weight: bold; margin-top: 2pt; }
  .note { font-size: 6.5pt; margin-top: 8pt; border: 1px solid #000; padding: 4pt; } .sig { margin-top: 10pt; } .copies { font-size: 6pt; margin-top: 16pt; text-align: center; }`,
  });
}

export default {
  name: 'hmo-referral-authorization-ruled-form',
  font: 'Liberation Mono',
  features: 'HMO medical group referral authorization as a form of ruled numbered boxes with tiny captions over bold values; the status as check boxes "[X] APPROVED [ ] DENIED [ ] MODIFIED"; referring PCP and specialist each with an NPI; visits authorized; VALID FROM / VALID THRU; ICD-10 and CPT codes in boxes; the medical group heads it, the plan is a box; upper-case fine print; MM/DD/YYYY',
  content,
  layout,
};
