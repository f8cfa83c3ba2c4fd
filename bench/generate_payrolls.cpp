// Writes a deterministic, realistic pair of payroll exports for the benchmarks:
// payroll-prev.csv and payroll-cur.csv, 200,000 data rows each, just under 20 MiB each.
//
// The current payroll differs from the previous one by about 1% departures, 1% hires,
// 5% pay changes, 0.5% bank changes and a few accounts shared by two or three people,
// plus harmless noise the check must see through: amounts written in another form and
// bank accounts written with or without spaces. The same seed always gives the same bytes.
//
//   tallyvane_bench_generate <output folder>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "bench_inputs.h"
#include "import/read_table_file.h"
#include "plain_scan.h"

namespace {

namespace bench = tallyvane::bench;

// The sizes of both files and of each kind of difference follow from this. Departures and hires
// are both kRows / 100, 2,000 people each, so the current payroll also ends at exactly kRows rows,
// which main checks. The changed people come from one shuffle of kRows indexes, so together they
// must not outnumber it: 2,000 + 10,000 + 1,000 + 27 = 13,027 of 200,000.
constexpr std::size_t kRows = 200000;
constexpr std::size_t kDepartures = kRows / 100;
constexpr std::size_t kHires = kRows / 100;
constexpr std::size_t kPayChanges = kRows / 20;
constexpr std::size_t kBankChanges = kRows / 200;
// Counts of groups, not of people: 9 groups of two and 3 of three take 9 * 2 + 3 * 3 = 27 indexes
// from the shuffle.
constexpr std::size_t kSharedPairs = 9;
constexpr std::size_t kSharedTriples = 3;
constexpr std::uint64_t kSeed = 0x7a11a7a1e2025ULL;

// splitmix64: tiny, fast and the same on every platform, unlike the standard distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // Steps the state by a fixed odd constant, then mixes the bits of a copy. The arithmetic is
    // unsigned, so overflow wraps in a defined way.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, bound).
    std::uint64_t below(std::uint64_t bound) { return next() % bound; }
    // Both ends are included: between(1, 12) is 1 + below(12), so 1 to 12. Needs low <= high; with
    // high = low - 1 the bound would be 0 and below would divide by zero.
    std::int64_t between(std::int64_t low, std::int64_t high) {
        return low + static_cast<std::int64_t>(below(static_cast<std::uint64_t>(high - low + 1)));
    }
    // True with the given chance in ten thousand.
    bool chance(unsigned perTenThousand) { return below(10000) < perTenThousand; }
    template <typename T, std::size_t N>
    const T& pick(const std::array<T, N>& items) {
        return items[below(N)];
    }

private:
    // The only state of the sequence, so the Random is passed by reference everywhere; a copy
    // would repeat the same draws. One draw added or removed shifts all the later ones and so
    // changes the data after it.
    std::uint64_t state_;
};

constexpr std::array<std::string_view, 48> kFirstNames = {
    "Mira",   "Tobin", "Lio",     "Ines",    "Oren",  "Sela",   "Ulla",   "Amara",  "Bastian", "Chiara",
    "Dmitri", "Elena", "Farid",   "Greta",   "Hamza", "Ingrid", "Jonas",  "Keiko",  "Lukas",   "Maren",
    "Nadia",  "Omar",  "Priya",   "Quentin", "Rosa",  "Sven",   "Tamsin", "Umar",   "Vera",    "Wendell",
    "Xenia",  "Yusuf", "Zofia",   "Aylin",   "Bruno", "Céline", "Darius", "Esther", "Fatima",  "Gaspard",
    "Hélène", "Ivo",   "Jóhanna", "Kwame",   "Léa",   "Mateus", "Noémie", "Øystein"};

constexpr std::array<std::string_view, 48> kLastNames = {
    "Castell",   "Reyes",    "Marsh",     "Valko",   "Pike",      "Brandt",  "Fenn",      "Okafor",
    "Lindqvist", "Moreau",   "Novak",     "Haddad",  "Schneider", "Tanaka",  "Kowalski",  "Ferreira",
    "O'Brien",   "Nakamura", "Petersen",  "Rossi",   "Dubois",    "Ivanova", "Mensah",    "Andersson",
    "García",    "Müller",   "Jansen",    "Kaur",    "Lambert",   "Costa",   "Weber",     "Yilmaz",
    "Berg",      "Santos",   "Fischer",   "Hughes",  "Nieminen",  "Popescu", "Quinn",     "Richter",
    "Sato",      "Thorsen",  "Úlfarsson", "Vasquez", "Whitfield", "Xu",      "Zielinski", "Abernathy"};

constexpr std::array<std::string_view, 12> kDepartments = {
    "4100 Finance & Controlling",  "4200 Warehouse Operations", "4300 Field Sales",       "4400 Marketing & Brand",
    "4500 Engineering - Platform", "4600 Customer Support",     "4700 Distribution",      "4800 Legal & Compliance",
    "4900 Human Resources",        "5100 Procurement",          "5200 Quality Assurance", "5300 Facilities & Security"};

// Country code and length of the digits after the two check digits.
struct AccountShape {
    std::string_view country;
    int length;
};
// With the country code and two check digits in front, DE gives 2 + 2 + 18 = 22 characters.
constexpr std::array<AccountShape, 6> kAccountShapes = {
    {{"DE", 18}, {"NL", 14}, {"GB", 18}, {"FR", 23}, {"PK", 20}, {"BE", 12}}};

struct Employee {
    std::uint32_t id = 0;
    std::string name;
    // A view into kDepartments, which lives as long as the program, so employees can be copied and
    // moved freely.
    std::string_view department;
    std::int64_t grossCents = 0;  // monthly gross; a few are negative corrections
    std::string account;          // compact form, no spaces
    std::string startDate;
};

// The two digits after the country are drawn like the others, not computed from the account, so
// nothing here makes them match it.
std::string newAccount(Random& random) {
    const AccountShape& shape = random.pick(kAccountShapes);
    std::string account(shape.country);
    account += static_cast<char>('0' + random.below(10));
    account += static_cast<char>('0' + random.below(10));
    for (int i = 0; i < shape.length; ++i) {
        // Some banks put letters into the account part.
        account += (i < 4 && shape.country == "NL") ? static_cast<char>('A' + random.below(26))
                                                    : static_cast<char>('0' + random.below(10));
    }
    return account;
}

std::string newName(Random& random) {
    std::string name(random.pick(kFirstNames));
    if (random.chance(700)) {  // a middle initial
        name += ' ';
        name += static_cast<char>('A' + random.below(26));
        name += '.';
    }
    name += ' ';
    name += random.pick(kLastNames);
    if (random.chance(900)) {  // double-barrelled
        name += '-';
        name += random.pick(kLastNames);
    }
    return name;
}

// Days stop at 28 so that each month and year gives a date that exists.
std::string newStartDate(Random& random, int firstYear, int lastYear) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(random.between(firstYear, lastYear)),
                  static_cast<int>(random.between(1, 12)), static_cast<int>(random.between(1, 28)));
    return text;
}

// Each later draw that hits replaces the earlier amount, so the rarest case wins. The chances are
// 12%, 1.5% and 0.08%, and the amounts are cents: the ordinary range is 1,800.00 to 12,000.00.
std::int64_t newGross(Random& random) {
    // Mostly ordinary salaries, a long tail of large ones.
    std::int64_t cents = random.between(180000, 1200000);
    if (random.chance(1200)) cents = random.between(1200000, 9500000);
    if (random.chance(150)) cents = random.between(9500000, 25000000);
    if (random.chance(8)) cents = -random.between(5000, 400000);  // a clawback
    return cents;
}

Employee newEmployee(Random& random, std::uint32_t id, int firstYear, int lastYear) {
    Employee employee;
    employee.id = id;
    employee.name = newName(random);
    employee.department = random.pick(kDepartments);
    employee.grossCents = newGross(random);
    employee.account = newAccount(random);
    employee.startDate = newStartDate(random, firstYear, lastYear);
    return employee;
}

// Puts a comma wherever the digits still to come are a multiple of three: 1234567 gets one before
// the 2 (six left) and one before the 5 (three left), giving 1,234,567. Takes no negative number,
// since the minus sign would count as a digit; amountText passes the magnitude.
std::string grouped(std::int64_t units) {
    std::string digits = std::to_string(units);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// An amount in one of the forms payroll exports use: 123456.78, $1,234.50 or (1,234.50).
std::string amountText(std::int64_t cents, Random& random) {
    const bool negative = cents < 0;
    const std::int64_t magnitude = negative ? -cents : cents;
    char fraction[4];
    // Padded to two digits, so that 5 cents become .05 and not .5.
    std::snprintf(fraction, sizeof fraction, "%02d", static_cast<int>(magnitude % 100));
    std::string text;
    if (negative) {
        text += '(';
        text += grouped(magnitude / 100);
    } else if (random.chance(3500)) {
        text += '$';
        text += grouped(magnitude / 100);
    } else {
        text += std::to_string(magnitude / 100);
    }
    text += '.';
    text += fraction;
    if (negative) text += ')';
    return text;
}

// The bank's own grouping by four, as people copy it from statements.
std::string spacedAccount(const std::string& account) {
    std::string out;
    for (std::size_t i = 0; i < account.size(); ++i) {
        if (i > 0 && i % 4 == 0) out += ' ';
        out += account[i];
    }
    return out;
}

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside it. In this data that means the grouped amounts from 1,000 up, such as "$1,234.50"; the
// names and departments hold none of these characters.
void appendCsvField(std::string& line, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        line += field;
        return;
    }
    line += '"';
    for (char c : field) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

// Draws the written form of each amount and account anew on each call. An employee who did not
// change can therefore look different in the two files while the values are equal.
std::string csvFile(const std::vector<Employee>& employees, Random& random) {
    std::string text = "\xEF\xBB\xBF";  // spreadsheet programs write the UTF-8 mark
    text += "Employee ID,Name,Department,Gross Pay,Net Pay,Bank Account,Start Date\r\n";
    std::string line;
    char id[16];
    for (const Employee& employee : employees) {
        line.clear();
        std::snprintf(id, sizeof id, "EMP-%07u", employee.id);
        line += id;
        line += ',';
        appendCsvField(line, employee.name);
        line += ',';
        appendCsvField(line, employee.department);
        line += ',';
        appendCsvField(line, amountText(employee.grossCents, random));
        line += ',';
        // Net is 71% of gross with the fraction of a cent cut off: 500001 gives 355000. A negative
        // gross is carried over as it is.
        const std::int64_t net = employee.grossCents < 0 ? employee.grossCents : employee.grossCents * 71 / 100;
        appendCsvField(line, amountText(net, random));
        line += ',';
        appendCsvField(line, random.chance(1500) ? spacedAccount(employee.account) : employee.account);
        line += ',';
        line += employee.startDate;
        line += "\r\n";
        text += line;
    }
    return text;
}

// A Fisher-Yates shuffle: each index appears exactly once, which is what keeps main's picks
// disjoint. The count must be at least 1, because count - 1 wraps around at 0.
std::vector<std::size_t> shuffledIndexes(std::size_t count, Random& random) {
    std::vector<std::size_t> indexes(count);
    std::iota(indexes.begin(), indexes.end(), std::size_t{0});
    for (std::size_t i = count - 1; i > 0; --i) std::swap(indexes[i], indexes[random.below(i + 1)]);
    return indexes;
}

// The result always differs from the input. A negative amount turns positive at half its size. For
// the others the smallest gross is 180000, where 1% is 1800 cents, more than the 0 to 99 added at
// the end, so a cut stays a cut: 500000 at -10% gives 450000 to 450099.
std::int64_t changedGross(std::int64_t cents, Random& random) {
    if (cents < 0) return -cents / 2;
    // Rises of 1% to 40%, a quarter of the changes are cuts of 1% to 30%.
    const std::int64_t percent = random.chance(2500) ? -random.between(1, 30) : random.between(1, 40);
    return cents + cents * percent / 100 + random.between(0, 99);
}

bool writeFile(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps the "\r\n" row ends as they are on platforms that translate line feeds. If
    // the file cannot be opened, the write does nothing and the result is false.
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tallyvane_bench_generate <output folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    Random random(kSeed);

    std::vector<Employee> previous;
    previous.reserve(kRows);
    std::uint32_t nextId = 1000;
    for (std::size_t i = 0; i < kRows; ++i) {
        // Steps of 1 to 3 keep the ids rising and unique.
        nextId += 1 + static_cast<std::uint32_t>(random.below(3));  // old gaps from earlier departures
        previous.push_back(newEmployee(random, nextId, 1998, 2024));
    }

    // Disjoint picks from one shuffle: who leaves, whose pay changes, whose account changes.
    const std::vector<std::size_t> order = shuffledIndexes(kRows, random);
    // Leavers are only marked here. Removing them now would shift the positions in current that
    // the remaining entries of order refer to.
    std::vector<bool> departs(kRows, false);
    std::vector<Employee> current = previous;
    std::size_t next = 0;
    for (std::size_t i = 0; i < kDepartures; ++i) departs[order[next++]] = true;
    for (std::size_t i = 0; i < kPayChanges; ++i) {
        Employee& employee = current[order[next++]];
        employee.grossCents = changedGross(employee.grossCents, random);
    }
    for (std::size_t i = 0; i < kBankChanges; ++i) current[order[next++]].account = newAccount(random);
    // Shared accounts: someone takes over a colleague's account, the classic ghost-employee sign.
    for (std::size_t group = 0; group < kSharedPairs + kSharedTriples; ++group) {
        // The first person of a group keeps their account and the next one or two receive it. None
        // of them is a leaver or has a bank change, so each group reaches the current file whole.
        const std::string account = current[order[next++]].account;
        const std::size_t others = group < kSharedPairs ? 1 : 2;
        for (std::size_t k = 0; k < others; ++k) current[order[next++]].account = account;
    }

    std::vector<Employee> kept;
    kept.reserve(kRows);
    for (std::size_t i = 0; i < kRows; ++i) {
        if (!departs[i]) kept.push_back(std::move(current[i]));
    }
    for (std::size_t i = 0; i < kHires; ++i) {
        // Continues from the last id given out, so no hire reuses the id of someone who left.
        // Their start year, 2025, lies after those of the previous payroll.
        nextId += 1 + static_cast<std::uint32_t>(random.below(2));
        kept.push_back(newEmployee(random, nextId, 2025, 2025));
    }
    current = std::move(kept);

    // Both calls draw from the same generator, so swapping them would change the bytes of both
    // files.
    const std::string previousText = csvFile(previous, random);
    const std::string currentText = csvFile(current, random);
    bool fine = true;
    // The list holds pointers, which spares a copy of two texts of nearly 20 MiB each.
    for (const auto& [name, text] :
         {std::pair{bench::kPreviousFileName, &previousText}, {bench::kCurrentFileName, &currentText}}) {
        // Each row ends in a line feed, so the scan counts the header and the data rows and
        // nothing more: 200,001 - 1 = 200,000.
        const std::size_t rows = bench::scanFields(*text, ',').rows - 1;  // less the header
        std::cout << name << ": " << text->size() << " bytes, " << rows << " data rows\n";
        if (rows != kRows || text->size() > tallyvane::kPickedFileSizeLimit) {
            std::cerr << name << " breaks the row count or the size limit of " << tallyvane::kPickedFileSizeLimit
                      << " bytes\n";
            // Does not stop the run: the file is still written and the other one still checked,
            // and the exit code becomes 1 at the end.
            fine = false;
        }
        if (!writeFile(folder / name, *text)) {
            std::cerr << "cannot write " << (folder / name).string() << "\n";
            fine = false;
        }
    }
    return fine ? 0 : 1;
}
