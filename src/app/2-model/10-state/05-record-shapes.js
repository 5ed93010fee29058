// The shapes of the records the model holds, as the model's functions take
// and give them. Stored records from older versions may lack fields or hold
// others; the repairs (60-repairs) bring them into these shapes.

/**
 * Texts typed in a form, by the name of their box: what formValues reads. A
 * select with nothing chosen gives no value at all.
 * @typedef {Object<string, string>} FormValues
 */

/**
 * A patient's own records: their names, their plans and every list of theirs.
 * @typedef {object} Household
 * @property {{name: string, dob?: string}} patient
 * @property {boolean} selfPay true while the patient has no plan
 * @property {InsurancePlan[]} insurance
 * @property {Encounter[]} encounters the ledger lines
 * @property {Payment[]} payments
 * @property {Appointment[]} appointments
 * @property {Authorization[]} authorizations
 * @property {MedicalRecord[]} records
 * @property {Communication[]} communications
 * @property {Contact[]} contacts
 * @property {Rep[]} reps
 * @property {TaxExpense[]} taxExpenses
 */

/**
 * A ledger line: one visit or service, its claim and what each side owes.
 * @typedef {object} Encounter
 * @property {number} id what payments and calls point at
 * @property {string} uid
 * @property {string} ref the line's number as shown (OVL-0001)
 * @property {string} dos the date of service, YYYY-MM-DD
 * @property {number} providerId the practice's id; 0 for none
 * @property {string} provider the practice's name
 * @property {string} doctor
 * @property {string} npi
 * @property {string} tin
 * @property {string} desc
 * @property {string} claim
 * @property {number|null} charge
 * @property {number|null} allowed
 * @property {number|null} insurancePaid
 * @property {number|null} patientResp
 * @property {number|null} planId the plan the line was billed to
 * @property {boolean} selfPay
 * @property {object} [eob] the EOB's figures for the line
 * @property {object} [bill] the bill's figures for the line
 */

/**
 * What a patient paid on a ledger line.
 * @typedef {object} Payment
 * @property {string} uid
 * @property {number} encounterId the line's id
 * @property {string} date
 * @property {number} amount to cents
 * @property {string} method
 * @property {string} note
 */

/**
 * A practice or facility, shared by every patient.
 * @typedef {object} Practice
 * @property {number} id what items point at (providerId)
 * @property {string} uid
 * @property {string} name
 * @property {string} type
 * @property {string} npi
 * @property {string} tin
 * @property {string} status Active or Inactive
 * @property {number} balance
 * @property {string[]} doctors
 * @property {Object<string, {npi?: string}>} doctorInfo by doctor's name
 */

/**
 * An insurance plan of a patient, with its policyholder.
 * @typedef {object} InsurancePlan
 * @property {number} id what ledger lines point at (planId)
 * @property {string} uid
 * @property {string} name
 * @property {string} role Primary, Secondary, Medicare Advantage, ...
 * @property {string} member
 * @property {string} group
 * @property {string} start
 * @property {string} end
 * @property {number|null} deductible null while not known
 * @property {number} dedMet
 * @property {number|null} oopMax null while not known
 * @property {number} oopMet
 * @property {string} status Active or Expired
 * @property {string} holderRel
 * @property {number|null} holderProfileId the policyholder when a patient here
 * @property {string} holderName
 */

/**
 * A medical record entry, or a plan's own document filed among them.
 * @typedef {object} MedicalRecord
 * @property {string} uid
 * @property {string} type the category (PLAN_DOC_TYPE for a plan document)
 * @property {string} name
 * @property {string} dos
 * @property {number} [providerId]
 * @property {string} [provider]
 * @property {string} [doctor]
 * @property {string} [text]
 * @property {string} file the stored document's reference, or ''
 * @property {string} [docType] a plan document's kind
 */

/**
 * @typedef {object} Appointment
 * @property {string} date
 * @property {string} time
 * @property {number} providerId
 * @property {string} [provider]
 * @property {string} doctor
 * @property {string} type
 * @property {string} auth the authorization's number, or Not Required
 * @property {string} copay
 */

/**
 * An authorization or referral; its id is the number the plan gave.
 * @typedef {object} Authorization
 * @property {string} id
 * @property {number} providerId
 * @property {string} doctor
 * @property {string} service
 * @property {string} status
 */

/**
 * A call, letter or appeal; a call keeps who was spoken to and its reference.
 * @typedef {object} Communication
 * @property {string} date
 * @property {string} type
 * @property {string} subject
 * @property {string} encounterUid the line it is about, or ''
 * @property {string} status
 * @property {string} spokeWith
 * @property {string} ref
 * @property {string} notes
 */

/** @typedef {{name: string, role: string, org: string, phone: string, email: string, related: string}} Contact */
/** @typedef {{name: string, role: string, scope: string, effective: string, expires: string, status: string}} Rep */
/** @typedef {{name: string, type: string, url: string}} Resource */

/**
 * @typedef {object} TaxExpense
 * @property {number} id
 * @property {string} date
 * @property {string} category
 * @property {string} detail
 * @property {string} payee
 * @property {number} amount
 * @property {number} reimbursed
 * @property {boolean} deductible
 * @property {string} review
 */

/**
 * The entry forms' boxes as a paper's reading fills them (a bill, an EOB, a
 * claim form): the header's values by box name, and each service line's.
 * @typedef {object} Prefill
 * @property {Object<string, string|number>} header
 * @property {{n: number, fields: Object<string, string|number>}[]} lines
 * @property {string[]} notPlaced read values no box took
 * @property {string[]} notes what the form says about the paper
 * @property {number} [claimCount] the claims an EOB holds
 */
