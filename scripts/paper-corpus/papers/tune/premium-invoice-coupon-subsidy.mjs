// No bill, EOB or plan letter: a health plan's monthly premium invoice. It
// has an account number, a billing period, a previous balance and a payment
// received, a subsidy credit, an amount due with a due date and a tear-off
// coupon, like a statement; but it bills coverage, not care: no service,
// no provider, no claim.
import { page } from '../../html.mjs';

const content = { kind: 'none' };

function layout(c, font) {
  const body = `<pre class="top">RIVERBEND COMMUNITY HEALTH PLAN                    PREMIUM INVOICE
PO BOX 90212  BOISE ID 83707                     Invoice date: 11/10/2025
Member Services 1-855-555-0128                   Invoice no.:  RCH-INV-2511-046213
</pre>
<pre>Subscriber:  ESPERANZA T. WOJCIK                 Account no.:  4400-218-7731
             1907 N ALDER ST                     Plan:         Riverbend Silver 70 HMO
             NAMPA ID 83651                      Covered:      Subscriber + 2 dependents
                                                 Coverage month: 12/01/2025 - 12/31/2025

ACCOUNT ACTIVITY
-----------------------------------------------------------------------------
Date       Description                                              Amount
-----------------------------------------------------------------------------
10/10/25   Previous invoice (November premium)                     $411.37
10/28/25   Payment received - thank you (ACH)                     -$411.37
11/10/25   December 2025 monthly premium                         $1,486.00
11/10/25   Advance premium tax credit (APTC)                     -$1,074.63
-----------------------------------------------------------------------------
           AMOUNT DUE BY 12/01/2025                                $411.37
-----------------------------------------------------------------------------

Your premium must be received by the due date to keep your coverage
active. If you do not pay, your coverage may end after a 3-month grace
period. Claims for care received during the second and third months of
the grace period may be held. Your tax credit amount comes from the
Marketplace; report changes in income or household to the Marketplace.

This invoice is for your health plan premium only. Copays, coinsurance
and deductibles for medical care are billed by your providers.
</pre>
<pre class="cut">- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -
                    DETACH AND RETURN WITH YOUR PAYMENT

ESPERANZA T. WOJCIK               Account no.   4400-218-7731
                                  Due date      12/01/2025
                                  Amount due    $411.37
                                  Amount enclosed $__________

Make checks payable to Riverbend Community Health Plan
RIVERBEND COMMUNITY HEALTH PLAN
PREMIUM PROCESSING
PO BOX 90240
BOISE ID 83707-0240

  44002187731  000041137  1225
</pre>`;
  return page({
    title: 'Premium Invoice', font, size: '8.5pt', margin: '0.55in 0.6in', body, css: `
  pre { font-family: inherit; margin: 0 0 8pt; white-space: pre; } .top { font-weight: bold; border-bottom: 2px solid #000; padding-bottom: 4pt; }
  .cut { margin-top: 14pt; }`,
  });
}

export default {
  name: 'premium-invoice-coupon-subsidy',
  font: 'Liberation Mono',
  features: 'a health plan premium invoice in fixed-width text (no boxes): account number, invoice number and date, a coverage month, an activity table of a previous invoice, a payment with -$, the premium and a tax-credit credit, "AMOUNT DUE BY" a date, a tear-off coupon with a scan line; the plan\'s name and a member\'s; MM/DD/YY and MM/DD/YYYY',
  content,
  layout,
};
