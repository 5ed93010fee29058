// Fillable claim forms and odd pages made with pdf-lib for the PDF readers'
// tests: boxes named the way billing programs name them, ticked and unticked
// check boxes, a radio group, a box on two pages, text baselines 2 and 3 units
// apart, and a page with no text. pdf-lib stores a check box's or radio
// button's state only when it is set after the box is on its page.
import { PDFDocument, StandardFonts } from 'pdf-lib';

const LETTER = [612, 792];

async function newPdf() {
  const pdf = await PDFDocument.create({ updateMetadata: false });
  return { pdf, font: await pdf.embedFont(StandardFonts.Helvetica), form: pdf.getForm() };
}

// Text boxes in a column, each with its value.
function textBoxes(form, page, boxes, x = 72, top = 700) {
  boxes.forEach(([name, value], i) => {
    const box = form.createTextField(name);
    box.setText(value);
    box.addToPage(page, { x, y: top - 18 * i, width: 180, height: 14, borderWidth: 0 });
  });
}

// A CMS-1500-like form: service line 2's date boxes before line 1's, a birth
// date, codes, identity numbers, a facility name before the billing
// provider's, a total, check boxes, a radio group and an account box on both pages.
export async function claimForm() {
  const { pdf, font, form } = await newPdf();
  const first = pdf.addPage(LETTER);
  const second = pdf.addPage(LETTER);
  first.drawText('HEALTH INSURANCE CLAIM FORM', { x: 200, y: 750, size: 12, font });
  textBoxes(form, first, [
    ['pt_dob_mm', '07'], ['pt_dob_dd', '14'], ['pt_dob_yy', '86'],
    ['sv2FromMM', '04'], ['sv2FromDD', '03'], ['sv2FromYY', '25'],
    ['sv1FromMM', '04'], ['sv1FromDD', '02'], ['sv1FromYY', '25'],
    ['sv1ToMM', '04'], ['sv1ToDD', '09'], ['sv1ToYY', '25'],
    ['sv1_cpt', '99214'], ['sv2_cpt', '93000'], ['sv1_modifier', '25'],
    ['diagnosis_a', 'R07.9'], ['diagnosis_b', 'i10'], ['diagnosis_c', ''], ['dx_pointer_1', 'A'],
    ['fed_tax_id', '88-1234567'], ['billing_npi', '1234567890'], ['physician_name', 'Anita Patel, MD'],
    ['facility_name', 'Desert Springs Imaging Center'], ['billing_name', 'Sunrise Family Medicine PLLC'],
    ['sv1_charges', '900.00'], ['sv2_charges', '350.00'], ['total_charge', '$1,250.00'],
  ]);
  const assigned = form.createCheckBox('assignment_yes');
  assigned.addToPage(first, { x: 400, y: 700, width: 12, height: 12 });
  assigned.check();
  form.createCheckBox('employment_related').addToPage(first, { x: 400, y: 680, width: 12, height: 12 });
  const sex = form.createRadioGroup('pt_sex');
  sex.addOptionToPage('M', first, { x: 400, y: 660, width: 12, height: 12 });
  sex.addOptionToPage('F', first, { x: 420, y: 660, width: 12, height: 12 });
  sex.select('F');
  const account = form.createTextField('patient_account');
  account.setText('SFM-204518');
  account.addToPage(first, { x: 400, y: 630, width: 150, height: 14 });
  account.addToPage(second, { x: 400, y: 630, width: 150, height: 14 });
  return pdf.save();
}

// Another program's names: month, day and year that make no date, a whole
// date of service further down, line charges without a total, and a billing
// provider's name before a facility's.
export async function claimFormByLines() {
  const { pdf, form } = await newPdf();
  const page = pdf.addPage(LETTER);
  textBoxes(form, page, [
    ['DOS_FROM_MM', '13'], ['DOS_FROM_DD', '1'], ['DOS_FROM_YY', '25'],
    ['CPT_1', '99213'], ['CHARGES_1', '100.00'], ['CHARGES_2', '50.00'],
    ['BILLING_NAME', 'Valley Billing Group'], ['FACILITY_NAME', 'Lakeside Surgery Center'],
    ['Date of Service', '03/04/2025'],
  ]);
  return pdf.save();
}

// Words whose baselines are 2 units apart (one line) and 3 units apart (two), then a page with no text.
export async function baselines() {
  const { pdf, font } = await newPdf();
  const page = pdf.addPage(LETTER);
  page.drawText('Billed', { x: 72, y: 700, size: 11, font });
  page.drawText('$475.00', { x: 160, y: 698, size: 11, font });
  page.drawText('Allowed', { x: 72, y: 660, size: 11, font });
  page.drawText('$300.00', { x: 160, y: 657, size: 11, font });
  pdf.addPage(LETTER);
  return pdf.save();
}

// Two pages and no text at all, as a scan without its pictures would be.
export async function noText() {
  const { pdf } = await newPdf();
  pdf.addPage(LETTER);
  pdf.addPage(LETTER);
  return pdf.save();
}

// A fillable form with only two filled boxes: too few to be read as a claim form's boxes.
export async function twoBoxForm() {
  const { pdf, form } = await newPdf();
  const page = pdf.addPage(LETTER);
  textBoxes(form, page, [['billing_name', 'Sunrise Family Medicine'], ['total_charge', '90.00']]);
  return pdf.save();
}

// A fillable form that is no claim form: a school's sign-up sheet, five boxes filled.
export async function signUpForm() {
  const { pdf, font, form } = await newPdf();
  const page = pdf.addPage(LETTER);
  page.drawText('Lakeview Elementary After-School Sign-Up', { x: 72, y: 740, size: 14, font });
  textBoxes(form, page, [
    ['student_name', 'Mia Lee'], ['grade', '3'], ['guardian_name', 'Ann Lee'],
    ['guardian_phone', '555-201-3344'], ['pickup_time', '5:30 PM'],
  ]);
  return pdf.save();
}
