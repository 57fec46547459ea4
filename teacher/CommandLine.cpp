/*
 * Turns the program's arguments into a request for one command, a request for help, or a fault
 * with its message. ParseCommandLine chooses by the first argument; ParseAssign walks its options
 * itself, while ParseAnswers and ParseCheck share WalkFileCommand. Both ways read through
 * TArguments, which splits "--name=value" and holds the value until it is taken. Parsing stops at
 * the first fault, and no file is touched here: whether a path exists is for the commands to find
 * out.
 */
#include "CommandLine.h"

#include <charconv>
#include <optional>
#include <set>
#include <utility>

// The limits are written out by hand. ParseAssign checks --count against kMostAssignments, so a
// change of that constant has to be repeated in this text.
const char kUsageText[] =
    "Использование:\n"
    "  konstr-lr1-teacher assign (--count N | --names ФАЙЛ) [--group ГРУППА] [--seed S]\n"
    "                            [--task-only] [--csv-ru] --out ПАПКА\n"
    "  konstr-lr1-teacher answers [--csv | --csv-ru] [--details] ФАЙЛ.lr1... | ПАПКА...\n"
    "  konstr-lr1-teacher check --issued ПАПКА [--csv | --csv-ru] ФАЙЛ... | ПАПКА...\n"
    "  konstr-lr1-teacher --help\n"
    "\n"
    "Инструменты преподавателя к лабораторной работе №1 «Конструирование»:\n"
    "индивидуальные задания для группы, ключ ответов к ним и проверка сданных работ.\n"
    "\n"
    "assign   Пишет N заданий ПАПКА/variant-01.lr1, variant-02.lr1, ... (со списком\n"
    "         группы - «07 Иванов И. И.lr1»; файлы данных, которые открывает\n"
    "         программа), ПАПКА/assignments.csv со списком исходных данных каждого\n"
    "         задания и ПАПКА/handout.pdf с карточками заданий для раздачи. Каждый\n"
    "         файл несёт запись о задании: группа, номер, студент, зерно и код\n"
    "         проверки. Задания не повторяются; каждое мастер принимает, и каждое\n"
    "         даёт не меньше трёх вариантов компоновки с одним наилучшим. Одно и то\n"
    "         же зерно S даёт те же задания. ПАПКА должна быть новой или пустой.\n"
    "  --count N     число заданий, от 1 до 10000\n"
    "  --names ФАЙЛ  список группы (UTF-8, один студент в строке); число заданий -\n"
    "                число студентов в нём\n"
    "  --group ГРУППА  название группы, например РТ-31\n"
    "  --seed S      зерно генератора, целое от 0 до 18446744073709551615; без него\n"
    "                зерно выбирается случайно и выводится в поток ошибок\n"
    "  --task-only   только условие задачи: справочные данные ИС, соединителя и\n"
    "                элемента контроля студент находит в справочнике сам\n"
    "  --csv-ru      assignments.csv в виде для русской электронной таблицы\n"
    "  --out ПАПКА   папка для заданий\n"
    "\n"
    "answers  Для каждого файла данных (для папки: для каждого файла .lr1 в ней)\n"
    "         выводит число вариантов и наилучший вариант: номер, размер ПП,\n"
    "         пакет ФЯ, корпус, m, V, интенсивность отказов, показатель качества K\n"
    "         и три нормированных показателя, в тех же текстах, что таблица\n"
    "         результатов программы и расчёт показателя качества. Файл, который\n"
    "         программа не откроет или исходные данные которого мастер не примет,\n"
    "         называется в потоке ошибок с сообщением программы или мастера;\n"
    "         остальные файлы всё равно получают ответ.\n"
    "  --details     ещё и все варианты таблицы результатов и итоги расчёта\n"
    "                величин наилучшего варианта\n"
    "\n"
    "check    Сверяет сданные работы (файлы .lr1 и отчёты .pdf, папки - вместе с\n"
    "         вложенными) с заданиями из папки --issued: по строке на студента в\n"
    "         порядке списка и на каждую работу не из этой группы, с итогом\n"
    "         «верно», «расхождение в данных», «неверный результат», «не сдано»\n"
    "         или «не из этой группы».\n"
    "  --issued ПАПКА  папка, которую записала команда assign\n"
    "\n"
    "  --csv         вывод в формате CSV (RFC 4180, UTF-8) вместо таблицы\n"
    "  --csv-ru      CSV для русской электронной таблицы: UTF-8 с меткой порядка\n"
    "                байтов, «;» между полями, десятичная запятая\n"
    "\n"
    "Код завершения: 0 - всё в порядке (для check: каждое задание сдано верно),\n"
    "1 - ошибка в каком-либо файле или папке (для check: не все задания сданы\n"
    "верно), 2 - неверная командная строка.\n";

namespace {

const std::string kSeeHelp = "\nСправка: konstr-lr1-teacher --help";

TCommandLineFault Fault(const std::string& message)
{
    return {message + kSeeHelp};
}

// Accepts a text only if the whole of it is a number that fits TNumber. "12a" stops short of the
// end, "4294967296" overflows an int32_t, and "-1" is refused for an unsigned type; each gives
// nullopt. Blanks in front and a leading "+" are refused too.
template <typename TNumber>
std::optional<TNumber> WholeNumber(const std::string& text)
{
    TNumber value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Walks the arguments of one command, handing out options and their values.
class TArguments {
public:
    // Only a reference is kept, so the vector must outlive this object.
    explicit TArguments(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    bool AtEnd() const { return next_ >= arguments_.size(); }

    // The next argument; for "--name=value", "--name" now and "value" as its value.
    std::string Take()
    {
        // Must not be called at the end: there is no bounds check here, and the callers ask AtEnd
        // first.
        std::string argument = arguments_[next_++];
        const size_t equals = argument.find('=');
        // Only the first "=" splits, so "--out=a=b" gives "--out" and "a=b". A path such as
        // "a=b.lr1" stays whole, as it does not start with "--".
        if (argument.starts_with("--") && equals != std::string::npos) {
            pendingValue_ = argument.substr(equals + 1);
            argument.resize(equals);
        }
        return argument;
    }

    // The value of the option just taken: the part after "=" if there was one, otherwise the next
    // argument, whatever it looks like. Nullopt when the arguments have run out.
    std::optional<std::string> ValueOf()
    {
        // The exchange empties the pending value as it hands it over. Left in place, it would be
        // given to the next option as well.
        if (pendingValue_)
            return std::exchange(pendingValue_, std::nullopt);
        if (AtEnd())
            return std::nullopt;
        return arguments_[next_++];
    }

    // An option that takes no value was given one.
    bool HasUnusedValue() const { return pendingValue_.has_value(); }

private:
    const std::vector<std::string>& arguments_;
    size_t next_ = 1; // past the command
    std::optional<std::string> pendingValue_;
};

// Each option at most once: given twice, one of the two values would silently be lost.
class TSeenOptions {
public:
    // Options are compared by the name Take returns, without the value, so "--seed=1 --seed 2"
    // counts as twice.
    bool Twice(const std::string& option) { return !seen_.insert(option).second; }

private:
    std::set<std::string> seen_;
};

// Walks all the options first and checks their combination afterwards, so they may come in any
// order. --help ends the walk at once, but a fault found before it wins.
TRequest ParseAssign(const std::vector<std::string>& arguments)
{
    TArguments args(arguments);
    TSeenOptions seen;
    TAssignRequest request;
    // Kept optional until the end, to tell a --count that was not given from one that was.
    std::optional<int32_t> count;
    while (!args.AtEnd()) {
        const std::string option = args.Take();
        if (option == "--help")
            return THelpRequest{};
        const bool flag = option == "--task-only" || option == "--csv-ru";
        if (!flag && option != "--count" && option != "--seed" && option != "--out" && option != "--group"
            && option != "--names")
            return Fault("assign: неизвестный параметр «" + option + "»");
        if (seen.Twice(option))
            return Fault("assign: параметр " + option + " задан дважды");
        // A flag must not reach ValueOf below, which would swallow the next option as its value.
        if (flag) {
            if (args.HasUnusedValue())
                return Fault("assign: у параметра " + option + " не бывает значения");
            (option == "--task-only" ? request.taskOnly : request.russianCsv) = true;
            continue;
        }
        const std::optional<std::string> value = args.ValueOf();
        // This happens only to the last argument written without "="; "--out=" has a value, an
        // empty one, which is caught further down.
        if (!value)
            return Fault("assign: у параметра " + option + " нет значения");
        if (option == "--count") {
            count = WholeNumber<int32_t>(*value);
            if (!count || *count < 1 || *count > kMostAssignments)
                return Fault("assign: число заданий «" + *value + "» должно быть целым от 1 до " +
                             std::to_string(kMostAssignments));
        } else if (option == "--seed") {
            // Without --seed the field stays empty, and RunAssign then draws a seed of its own.
            request.seed = WholeNumber<uint64_t>(*value);
            if (!request.seed)
                return Fault("assign: зерно «" + *value + "» должно быть целым от 0 до 18446744073709551615");
        } else if (option == "--group") {
            // An empty group name is let through, unlike an empty roster file or folder.
            request.group = *value;
        } else if (option == "--names") {
            if (value->empty())
                return Fault("assign: файл списка группы не назван");
            request.roster = *value;
        } else {
            if (value->empty())
                return Fault("assign: папка для заданий не названа");
            request.folder = *value;
        }
    }
    // The roster already fixes the number of assignments, so a --count beside it could contradict
    // it.
    if (count && !request.roster.empty())
        return Fault("assign: число заданий задаёт либо --count, либо список группы --names");
    if ((!count && request.roster.empty()) || request.folder.empty())
        return Fault("assign: нужны параметры --out и --count (или --names)");
    // The 0 stands in when a roster is given; RunAssign then counts the names instead.
    request.count = count.value_or(0);
    return request;
}

// The options that answers and check share, and the files or folders named.
class TFileCommand {
public:
    TFileCommand(const std::vector<std::string>& arguments, std::string command)
        : args_(arguments), command_(std::move(command))
    {
    }

    // One option or path after another; false at the end.
    bool Next(std::string& argument, bool& isOption)
    {
        if (args_.AtEnd())
            return false;
        // After "--" arguments are taken whole through ValueOf, so a file called "--a=b" is not
        // split. The AtEnd test above guarantees that there is a value to dereference.
        argument = optionsEnded_ ? *args_.ValueOf() : args_.Take();
        // A lone "-" counts as a path. Anything else with a dash in front is an option until "--"
        // has been seen.
        isOption = !optionsEnded_ && argument.starts_with("-") && argument != "-";
        if (isOption && argument == "--") {
            optionsEnded_ = true;
            // "--" itself is not handed out; the call goes on to the argument after it, or gives
            // false if it was the last.
            return Next(argument, isOption);
        }
        return true;
    }

    // --csv and --csv-ru; a fault when given a value or both.
    std::optional<TCommandLineFault> TakeForm(const std::string& option, TTableForm& form)
    {
        if (args_.HasUnusedValue())
            return Unknown(option);
        // Relies on form being Aligned at the start of the walk. Any second form option is
        // refused, the same one repeated included.
        if (form != TTableForm::Aligned)
            return Fault(command_ + ": вывод задаётся одним из параметров --csv и --csv-ru");
        form = option == "--csv" ? TTableForm::Csv : TTableForm::CsvRussian;
        return std::nullopt;
    }

    std::optional<std::string> ValueOf() { return args_.ValueOf(); }
    bool HasUnusedValue() const { return args_.HasUnusedValue(); }

    TCommandLineFault Unknown(const std::string& option) const
    {
        return Fault(command_ + ": неизвестный параметр «" + option + "»");
    }

private:
    TArguments args_;
    // Put in front of each fault message, so the user sees which command refused.
    std::string command_;
    bool optionsEnded_ = false;
};

// The walk of answers and check alike: the paths, --help, the output form,
// and each option of the command's own to ownOption, which gives a request
// (a fault) to end with, or none to go on. None at the end of a good walk.
template <typename TOwnOption>
std::optional<TRequest> WalkFileCommand(TFileCommand& command, TTableForm& form, std::vector<std::string>& paths,
                                        TOwnOption ownOption)
{
    std::string argument;
    bool isOption = false;
    while (command.Next(argument, isOption)) {
        if (!isOption) {
            // Paths may stand before, between and after the options, and keep their order.
            paths.push_back(argument);
        } else if (argument == "--help") {
            return THelpRequest{};
        } else if (argument == "--csv" || argument == "--csv-ru") {
            // The form is shared by both commands and handled here, so ownOption never sees --csv
            // or --csv-ru.
            if (std::optional<TCommandLineFault> fault = command.TakeForm(argument, form))
                return *fault;
        } else if (std::optional<TRequest> end = ownOption(argument)) {
            return end;
        }
    }
    return std::nullopt;
}

TRequest ParseAnswers(const std::vector<std::string>& arguments)
{
    TFileCommand command(arguments, "answers");
    TAnswersRequest request;
    const std::optional<TRequest> end =
        WalkFileCommand(command, request.form, request.paths, [&](const std::string& option) -> std::optional<TRequest> {
            // "--details=x" and a second --details get the same message as an option that does not
            // exist.
            if (option != "--details" || command.HasUnusedValue() || request.details)
                return command.Unknown(option);
            request.details = true;
            return std::nullopt;
        });
    // Help or a fault goes out before the check for paths, so "answers --help" needs no file.
    if (end)
        return *end;
    if (request.paths.empty())
        return Fault("answers: не назван ни один файл данных или папка");
    return request;
}

TRequest ParseCheck(const std::vector<std::string>& arguments)
{
    TFileCommand command(arguments, "check");
    TCheckRequest request;
    const std::optional<TRequest> end =
        WalkFileCommand(command, request.form, request.paths, [&](const std::string& option) -> std::optional<TRequest> {
            // A non-empty folder marks the option as already given. That works because an empty
            // value is refused below and never stored.
            if (option != "--issued" || !request.issued.empty())
                return command.Unknown(option);
            const std::optional<std::string> value = command.ValueOf();
            // Covers both "--issued" as the last argument and "--issued=" with nothing after it.
            if (!value || value->empty())
                return Fault("check: у параметра --issued нет значения");
            request.issued = *value;
            return std::nullopt;
        });
    if (end)
        return *end;
    if (request.issued.empty())
        return Fault("check: не названа папка выданных заданий --issued");
    if (request.paths.empty())
        return Fault("check: не названа ни одна сданная работа или папка");
    return request;
}

} // namespace

TRequest ParseCommandLine(const std::vector<std::string>& arguments)
{
    // Must come before front(), which is undefined on an empty vector.
    if (arguments.empty())
        return Fault("не названа команда: assign, answers или check");
    const std::string& command = arguments.front();
    if (command == "--help")
        return THelpRequest{};
    // The parsers get the whole vector, command included; TArguments starts at index 1 to step
    // over it.
    if (command == "assign")
        return ParseAssign(arguments);
    if (command == "answers")
        return ParseAnswers(arguments);
    if (command == "check")
        return ParseCheck(arguments);
    return Fault("неизвестная команда «" + command + "»: assign, answers или check");
}
