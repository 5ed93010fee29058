// No bill, EOB or plan letter: an appointment reminder card on half-letter
// paper with the visit's date and time, the doctor, the insurance on file, a
// copay to bring, a zero balance and a missed-appointment fee.
import { page } from '../../html.mjs';

const content = { kind: 'none' };

function layout(c, font) {
  const body = `<div class="logo">Willow Bend Orthopedics &amp; Sports Medicine</div>
<div class="addr">3150 Quarry Rd, Suite 200 &middot; Loveland, CO 80538 &middot; (970) 555-0117</div>
<h1>Appointment Reminder</h1>
<p>Dear Bartholomew Quintana,</p>
<p>This is a friendly reminder of your upcoming appointment:</p>
<div class="appt"><div class="when">Thursday, September 17, 2026<br>10:15 AM</div>
<div>with <b>Dr. Lucinda Marchetti</b>, Orthopedic Surgery<br>Follow-up visit: right shoulder<br>Please arrive by 10:00 AM</div></div>
<table class="ins"><tr><td>Insurance on file</td><td>Front Range Choice PPO</td></tr>
<tr><td>Member ID</td><td>FRC-44019-8823</td></tr>
<tr><td>Account balance</td><td>$0.00</td></tr>
<tr><td>Copay due at check-in</td><td>$25.00</td></tr></table>
<p>Please bring your insurance card, a photo ID, a list of your medicines and your $25 copay. We accept cash, checks and cards.</p>
<p>If you need to cancel or change this appointment, please call us at least 24 hours ahead. Appointments missed without notice may be charged
a $40.00 fee, which insurance does not pay.</p>
<p class="foot">Reminder sent 09/03/2026 &middot; Patient no. 00418827</p>`;
  return page({
    title: 'Appointment Reminder', font, size: '9.5pt', margin: '0.45in', paper: '5.5in 8.5in', body, css: `
  .logo { font-size: 13pt; font-weight: bold; color: #1d5e3a; } .addr { font-size: 7.5pt; } h1 { font-size: 13pt; border-top: 1px solid #1d5e3a; padding-top: 6pt; }
  .appt { border: 1.5px solid #1d5e3a; padding: 6pt; margin: 8pt 0; } .when { font-size: 12pt; font-weight: bold; margin-bottom: 4pt; }
  .ins td { padding: 1pt 8pt 1pt 0; } .ins td:first-child { color: #555; } .foot { font-size: 7pt; color: #555; margin-top: 14pt; }`,
  });
}

export default {
  name: 'appointment-reminder-copay',
  font: 'C059',
  features: 'an appointment reminder on half-letter paper (no boxes): the date and time, the doctor and the reason, the insurance and member ID on file, a $0.00 balance, a copay to bring, a missed-appointment fee, a reminder date',
  content,
  layout,
};
