# fish completion for zentavo: its subcommands, their options and the words some of
# the options take.

set -l subcommands loan investment annuity withdrawal npv irr help

complete -c zentavo -f
complete -c zentavo -n "not __fish_seen_subcommand_from $subcommands" -s h -l help -d 'Show the help'
complete -c zentavo -n "not __fish_seen_subcommand_from $subcommands" -s V -l version -d 'Show the version'
complete -c zentavo -n "not __fish_seen_subcommand_from $subcommands" -a loan -d "Solve a loan's present value, rate, term or payment"
complete -c zentavo -n "not __fish_seen_subcommand_from $subcommands" -a investment -d 'Solve a compound-interest investment'
complete -c zentavo -n "not __fish_seen_subcommand_from $subcommands" -a annuity -d 'Solve an annuity of recurring deposits'
complete -c zentavo -n "not __fish_seen_subcommand_from $subcommands" -a withdrawal -d 'Solve an investment with regular withdrawals'
complete -c zentavo -n "not __fish_seen_subcommand_from $subcommands" -a npv -d 'The net present value of cash flows'
complete -c zentavo -n "not __fish_seen_subcommand_from $subcommands" -a irr -d 'The internal rate of return of cash flows'
complete -c zentavo -n "not __fish_seen_subcommand_from $subcommands" -a help -d 'The help of a subcommand'

set -l calculators loan investment annuity withdrawal npv irr
complete -c zentavo -n "__fish_seen_subcommand_from help; and not __fish_seen_subcommand_from $calculators" -a "$calculators"

# What every calculator takes.
set -l any "__fish_seen_subcommand_from $calculators"
complete -c zentavo -n $any -s O -l format -x -a 'text json csv tsv' -d 'The output format'
complete -c zentavo -n $any -l input -r -F -d 'One calculation per row of a CSV file'
complete -c zentavo -n $any -s h -l help -d 'Show the options'

set -l term "__fish_seen_subcommand_from loan investment annuity withdrawal"
complete -c zentavo -n $term -l rate -x -d 'The annual interest rate in percent'
complete -c zentavo -n $term -l months -x -d 'The term in months'
complete -c zentavo -n $term -l years -x -d 'The term in years'

set -l loan "__fish_seen_subcommand_from loan"
complete -c zentavo -n $loan -l present-value -x -d 'The amount of the loan'
complete -c zentavo -n $loan -l payment -x -d 'The monthly payment'
complete -c zentavo -n $loan -l start -x -d 'The month of the first payment (M/YYYY)'
complete -c zentavo -n $loan -l schedule -d 'The amortization schedule'
complete -c zentavo -n $loan -l totals -d 'The year totals of the schedule, in csv or tsv'
complete -c zentavo -n $loan -l lender -x -d "The lender's name in the report"
complete -c zentavo -n $loan -l borrower -x -d "The borrower's name in the report"
complete -c zentavo -n $loan -l purpose -x -d 'The purpose of the loan in the report'
complete -c zentavo -n $loan -l dos -d 'The report with CR LF line ends'

set -l investment "__fish_seen_subcommand_from investment"
complete -c zentavo -n $investment -l principal -x -d 'The sum invested'
complete -c zentavo -n $investment -l final-value -x -d 'The value at the end of the term'
complete -c zentavo -n $investment -l frequency -x -a 'daily monthly quarterly semi-annually annually' -d 'The compounding'

set -l annuity "__fish_seen_subcommand_from annuity"
complete -c zentavo -n $annuity -l deposit -x -d 'The recurring deposit'
complete -c zentavo -n $annuity -l final-value -x -d 'The value at the end of the term'
complete -c zentavo -n $annuity -l frequency -x -a 'bi-weekly monthly quarterly semi-annually annually' -d 'How often a deposit is made'

set -l withdrawal "__fish_seen_subcommand_from withdrawal"
complete -c zentavo -n $withdrawal -l withdrawal -x -d 'The recurring withdrawal'
complete -c zentavo -n $withdrawal -l principal -x -d 'The sum invested'
complete -c zentavo -n $withdrawal -l frequency -x -a 'bi-weekly monthly quarterly semi-annually annually' -d 'How often a withdrawal is made'

set -l npv "__fish_seen_subcommand_from npv"
complete -c zentavo -n $npv -l rate -x -d 'The discount rate in percent'
set -l irr "__fish_seen_subcommand_from irr"
complete -c zentavo -n $irr -l estimate -x -d 'The estimated rate in percent'
complete -c zentavo -n "__fish_seen_subcommand_from npv irr" -l investment -x -d 'The initial investment'
