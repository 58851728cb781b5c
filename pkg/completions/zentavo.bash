# bash completion for zentavo: its subcommands, their options and the words some of
# the options take (bash-completion loads it as completions/zentavo).

_zentavo() {
  local cur prev words cword split
  _init_completion -s || return

  local subcommands="loan investment annuity withdrawal npv irr help"
  if ((cword == 1)); then
    COMPREPLY=($(compgen -W "$subcommands -h --help -V --version" -- "$cur"))
    return
  fi

  local subcommand=${words[1]}
  if [[ $subcommand == help ]]; then
    ((cword == 2)) && COMPREPLY=($(compgen -W "${subcommands% help}" -- "$cur"))
    return
  fi

  case $prev in
    -O | --format)
      COMPREPLY=($(compgen -W "text json csv tsv" -- "$cur"))
      return
      ;;
    --input)
      _filedir csv
      [[ - == "$cur"* ]] && COMPREPLY+=(-)
      return
      ;;
    --frequency)
      if [[ $subcommand == investment ]]; then
        COMPREPLY=($(compgen -W "daily monthly quarterly semi-annually annually" -- "$cur"))
      else
        COMPREPLY=($(compgen -W "bi-weekly monthly quarterly semi-annually annually" -- "$cur"))
      fi
      return
      ;;
    --present-value | --rate | --months | --years | --payment | --start | --lender | \
      --borrower | --purpose | --principal | --final-value | --deposit | --withdrawal | \
      --estimate | --investment)
      return  # a value the user types
      ;;
  esac
  $split && return

  local options="--format -O --input --help -h"
  case $subcommand in
    loan)
      options+=" --present-value --rate --months --years --payment --start --schedule"
      options+=" --totals --lender --borrower --purpose --dos"
      ;;
    investment) options+=" --principal --rate --final-value --months --years --frequency" ;;
    annuity) options+=" --deposit --rate --final-value --months --years --frequency" ;;
    withdrawal) options+=" --withdrawal --rate --principal --months --years --frequency" ;;
    npv) options+=" --rate --investment" ;;
    irr) options+=" --estimate --investment" ;;
    *) return ;;
  esac
  [[ $cur == -* ]] && COMPREPLY=($(compgen -W "$options" -- "$cur"))
} &&
  complete -F _zentavo zentavo
