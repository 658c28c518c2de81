#!/usr/bin/env bash
# Creates the demo plant demo/plant.db (a few thousand shipped boxes, always
# the same ones) unless it exists, then runs some of the module's statements
# on it through `expedicao sql`, logged in as the shipping clerk CONFERENTE
# (the companies, the clerk's packing lists), and renders the analytic
# shipping-check report of one packing list through `expedicao render`.
# Usage: scripts/demo-run.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:?usage: scripts/demo-run.sh BUILD_DIR}"
expedicao="$build/host/expedicao"
db=demo/plant.db

mkdir -p demo
if [ ! -e "$db" ]; then
  "$expedicao" init-db "$db" --boxes 3000 --variant 2024
fi

# Runs one statement and shows at most its first 15 rows.
show() {
  local title=$1
  shift
  local out
  out=$(mktemp)
  "$expedicao" sql --db "$db" "$@" >"$out"
  printf '\n== %s (%d rows)\n' "$title" "$(($(wc -l <"$out") - 1))"
  head -n 16 "$out"
  rm -f "$out"
}

show "Companies the clerk may work with" \
  "select codigo_empresa, '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,
          cidade ||' - ' ||uf cidade, sif
     from zetra_fis.empresa
    where zetra.permissao_empresa(empresa.codigo_empresa) = 1
    order by razao_social"

# The packing-list lookup of company 1, which works by sales region.
show "Packing lists of company 1 in the clerk's regions" \
  "/*PRG# 344*/ SELECT ROM.SEQUENCIAL_ROMANEIO \"Romaneio\", TRUNC(ROM.DATA) \"Data\",
          REG.NOME \"Região Venda\", ROM.PLACA_VEICULO \"Placa\", ROM.NUMERO_LACRE \"Lacre\"
     FROM ZETRA_VEN.ROMANEIO ROM, ZETRA_FIN.REGIAO_VENDA REG,
          (SELECT VISUALIZAR_REGIOES FROM ZETRA_RH.FUNCIONARIO WHERE USERNAME = USER) FU
    WHERE ROM.SEQUENCIAL_REGIAO_VENDA = REG.SEQUENCIAL_REGIAO_VENDA
      AND ROM.CODIGO_EMPRESA = 1
      AND (((FU.VISUALIZAR_REGIOES = 0) AND EXISTS (SELECT 1 FROM ZETRA_FIN.REGIAO_USUARIO RU
               WHERE RU.SEQUENCIAL_REGIAO_VENDA = ROM.SEQUENCIAL_REGIAO_VENDA AND RU.USUARIO = USER))
           OR (FU.VISUALIZAR_REGIOES = 1))
    ORDER BY ROM.SEQUENCIAL_ROMANEIO DESC"

# The report for the company's latest packing list, as the clerk gets it on
# paper: `expedicao render` runs it as the window's print action does and
# writes the statements it sent (--sql), the report's rows (--csv) and the
# analytic layout with its slaughter-lot summary as a PDF file.
romaneio=$("$expedicao" sql --db "$db" \
  "select max(sequencial_romaneio) romaneio from zetra_ven.romaneio where codigo_empresa = 1" |
  tail -n 1)
pdf=demo/conferencia-expedicao.pdf
csv=demo/conferencia-expedicao.csv
statements=demo/conferencia-expedicao.sql
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$expedicao" render --db "$db" \
  --romaneio "$romaneio" --sql --csv "$csv" --pdf "$pdf" >"$statements"

# The report query's length and bound values, and the slaughter-lot summary whole.
printf '\n== The statements the module sent for packing list %s (%s)\n' "$romaneio" "$statements"
awk '/^-- Q_/ { name = $2; next }
     /^-- :/ { print "  " name " binds " substr($0, 4); next }
     name == "Q_Expedicao" { lines++ }
     name == "Q_ResumoAbate" && NF { summary = summary "  " $0 "\n" }
     END { printf "  Q_Expedicao: %d lines\n  Q_ResumoAbate:\n%s", lines - 1, summary }' "$statements"

# The first rows of the report as the CSV file holds them.
printf '\n== Conferência de Expedição - Analítico, packing list %s (%d rows, %s)\n' \
  "$romaneio" "$(($(wc -l <"$csv") - 1))" "$csv"
head -n 16 "$csv" | cut -c 1-150

printf '\n== The report of packing list %s: %s\n' "$romaneio" "$pdf"
