"""The payroll check done the common way in pandas, as the yardstick for `tallyvane check`.

Reads both payrolls as text, merges them on the employee ID, computes each pay change
and bank change, and writes the rows to review as CSV. Run with Debian's interpreter:

    /usr/bin/python3 bench/pandas_check.py PREVIOUS.csv CURRENT.csv OUTPUT.csv
"""
import sys

import pandas as pd

ID, NAME, GROSS, BANK = "Employee ID", "Name", "Gross Pay", "Bank Account"
THRESHOLD = 0.10


def read_payroll(path):
    table = pd.read_csv(path, dtype=str, keep_default_na=False, encoding="utf-8-sig")
    table[ID] = table[ID].str.strip()
    return table.drop_duplicates(subset=ID, keep="last")


def amounts(cells):
    """$1,234.50 -> 1234.5, (1,234.50) -> -1234.5, unreadable -> 0."""
    cells = cells.fillna("").str.strip()
    values = pd.to_numeric(cells.str.replace(r"[^0-9.]", "", regex=True), errors="coerce").fillna(0.0)
    negative = cells.str.startswith("(") | cells.str.startswith("-")
    return values.where(~negative, -values)


def account_keys(cells):
    return cells.fillna("").str.lower().str.replace(r"[^a-z0-9]", "", regex=True)


def money(values):
    return values.map(lambda value: f"{value:,.2f}")


def main(previous_path, current_path, output_path):
    previous = read_payroll(previous_path)
    current = read_payroll(current_path)
    merged = previous[[ID, NAME, GROSS, BANK]].merge(
        current[[ID, NAME, GROSS, BANK]], on=ID, how="outer", suffixes=("_prev", "_cur"), indicator=True
    )
    merged["before"] = amounts(merged[GROSS + "_prev"])
    merged["after"] = amounts(merged[GROSS + "_cur"])
    name = merged[NAME + "_cur"].fillna(merged[NAME + "_prev"]).fillna("")
    merged["employee"] = merged[ID] + " " + name

    both = merged[merged["_merge"] == "both"]
    change = (both["after"] - both["before"]) / both["before"].where(both["before"] != 0)
    pay = both[change.abs() > THRESHOLD].copy()
    pay_change = change[change.abs() > THRESHOLD]
    direction = pay_change.gt(0).map({True: "up", False: "down"})
    pay["change"] = "Gross pay " + direction + " " + pay_change.map(lambda value: f"{value * 100:.1f}%")
    pay["before_text"] = money(pay["before"])
    pay["after_text"] = money(pay["after"])

    bank = both[account_keys(both[BANK + "_prev"]) != account_keys(both[BANK + "_cur"])].copy()
    bank["change"] = "Bank account changed"
    bank["before_text"] = bank[BANK + "_prev"]
    bank["after_text"] = bank[BANK + "_cur"]

    hired = merged[merged["_merge"] == "right_only"].copy()
    hired["change"] = "New on payroll"
    hired["before_text"] = ""
    hired["after_text"] = money(hired["after"])

    departed = merged[merged["_merge"] == "left_only"].copy()
    departed["change"] = "No longer on payroll"
    departed["before_text"] = money(departed["before"])
    departed["after_text"] = ""

    rows = pd.concat([hired, departed, pay, bank])[["employee", "change", "before_text", "after_text"]]
    rows.columns = ["Employee", "Change", "Before", "After"]
    rows.to_csv(output_path, index=False)
    return len(rows)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    print(main(*sys.argv[1:4]))
