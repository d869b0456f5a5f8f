#!/usr/bin/env python3
"""Turns the open-data packages codes-postaux and @etalab/decoupage-administratif into the two
tab-separated files core/data/postcodes.tsv and core/data/birthcommunes.tsv that the program
loads into CP.MDB and Anx/CommuNaiss.MDB. Run once per data release:

    mkdir -p /tmp/refdata && cd /tmp/refdata
    npm install codes-postaux @etalab/decoupage-administratif
    python3 scripts/refdata/convert.py /tmp/refdata/node_modules
"""
import json
import re
import sys
import unicodedata
from pathlib import Path

ARRONDISSEMENT = re.compile(r"^(.*) (\d+)(?:er|e) Arrondissement$")


def upper_plain(name):
    """Upper case without accents, as the postal base writes names: Œ and Æ spelled out."""
    name = name.replace("œ", "oe").replace("Œ", "OE").replace("æ", "ae").replace("Æ", "AE")
    plain = "".join(c for c in unicodedata.normalize("NFD", name) if not unicodedata.combining(c))
    return plain.upper()


def postal_name(name):
    """'Paris 8e Arrondissement' becomes 'PARIS 08', the postal base's name of a district."""
    match = ARRONDISSEMENT.match(name)
    if match:
        name = "%s %02d" % (match.group(1), int(match.group(2)))
    return upper_plain(name)


def birth_name(name):
    """The normalised form that birth-commune searches compare with: only blanks, quotes,
    parentheses, letters and digits, single blanks."""
    text = re.sub(r"[^ '()A-Z0-9]", " ", postal_name(name))
    return re.sub(r" +", " ", text).strip()


def write_tsv(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\t".join(header) + "\n")
        for row in rows:
            out.write("\t".join(row) + "\n")


def main():
    modules = Path(sys.argv[1] if len(sys.argv) > 1 else "/tmp/refdata/node_modules")
    target = Path(__file__).resolve().parents[2] / "core" / "data"

    postcodes = json.loads((modules / "codes-postaux" / "codes-postaux.json").read_text(encoding="utf-8"))
    rows = sorted({(p["codePostal"], postal_name(p["nomCommune"]), p["codeCommune"],
                    p["libelleAcheminement"].strip()) for p in postcodes})
    write_tsv(target / "postcodes.tsv", ("CP", "COMMUNE", "INSEE", "BUREAUDISTR"), rows)

    communes = json.loads((modules / "@etalab" / "decoupage-administratif" / "data" / "communes.json")
                          .read_text(encoding="utf-8"))
    births = sorted({(c["code"], birth_name(c["nom"])) for c in communes})
    write_tsv(target / "birthcommunes.tsv", ("CODEINSEE", "LIBCOMMU"), births)

    for package in ("codes-postaux", "@etalab/decoupage-administratif"):
        version = json.loads((modules / package / "package.json").read_text(encoding="utf-8"))["version"]
        print(package, version)
    print(len(rows), "postcode rows,", len(births), "birth communes")


if __name__ == "__main__":
    main()
