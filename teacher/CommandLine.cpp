#include "CommandLine.h"

#include <charconv>
#include <optional>
#include <utility>

const char kUsageText[] =
    "Использование:\n"
    "  konstr-lr1-teacher assign --count N --seed S --out ПАПКА\n"
    "  konstr-lr1-teacher answers [--csv] ФАЙЛ.lr1... | ПАПКА...\n"
    "  konstr-lr1-teacher --help\n"
    "\n"
    "Инструменты преподавателя к лабораторной работе №1 «Конструирование»:\n"
    "индивидуальные задания для группы и ключ ответов к ним.\n"
    "\n"
    "assign   Пишет N заданий ПАПКА/variant-01.lr1, variant-02.lr1, ... (файлы\n"
    "         данных, которые открывает программа) и ПАПКА/assignments.csv со\n"
    "         списком исходных данных каждого задания для раздачи. Задания не\n"
    "         повторяются; каждое мастер принимает, и каждое даёт не меньше трёх\n"
    "         вариантов компоновки с одним наилучшим. Одно и то же зерно S даёт\n"
    "         те же задания. ПАПКА должна быть новой или пустой.\n"
    "  --count N     число заданий, от 1 до 10000\n"
    "  --seed S      зерно генератора, целое от 0 до 18446744073709551615\n"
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
    "  --csv         вывод в формате CSV (RFC 4180, UTF-8) вместо таблицы\n"
    "\n"
    "Код завершения: 0 - всё в порядке, 1 - ошибка в каком-либо файле или папке,\n"
    "2 - неверная командная строка.\n";

namespace {

const std::string kSeeHelp = "\nСправка: konstr-lr1-teacher --help";

TCommandLineFault Fault(const std::string& message)
{
    return {message + kSeeHelp};
}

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
    explicit TArguments(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    bool AtEnd() const { return next_ >= arguments_.size(); }

    // The next argument; for "--name=value", "--name" now and "value" as its value.
    std::string Take()
    {
        std::string argument = arguments_[next_++];
        const size_t equals = argument.find('=');
        if (argument.starts_with("--") && equals != std::string::npos) {
            pendingValue_ = argument.substr(equals + 1);
            argument.resize(equals);
        }
        return argument;
    }

    std::optional<std::string> ValueOf()
    {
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

TRequest ParseAssign(const std::vector<std::string>& arguments)
{
    TArguments args(arguments);
    std::optional<int32_t> count;
    std::optional<uint64_t> seed;
    std::optional<std::string> folder;
    while (!args.AtEnd()) {
        const std::string option = args.Take();
        if (option == "--help")
            return THelpRequest{};
        if (option != "--count" && option != "--seed" && option != "--out")
            return Fault("assign: неизвестный параметр «" + option + "»");
        // Given twice, one of the two values would silently be lost.
        if ((option == "--count" && count) || (option == "--seed" && seed) || (option == "--out" && folder))
            return Fault("assign: параметр " + option + " задан дважды");
        const std::optional<std::string> value = args.ValueOf();
        if (!value)
            return Fault("assign: у параметра " + option + " нет значения");
        if (option == "--count") {
            count = WholeNumber<int32_t>(*value);
            if (!count || *count < 1 || *count > kMostAssignments)
                return Fault("assign: число заданий «" + *value + "» должно быть целым от 1 до " +
                             std::to_string(kMostAssignments));
        } else if (option == "--seed") {
            seed = WholeNumber<uint64_t>(*value);
            if (!seed)
                return Fault("assign: зерно «" + *value + "» должно быть целым от 0 до 18446744073709551615");
        } else {
            if (value->empty())
                return Fault("assign: папка для заданий не названа");
            folder = *value;
        }
    }
    if (!count || !seed || !folder)
        return Fault("assign: нужны все три параметра --count, --seed и --out");
    return TAssignRequest{*count, *seed, *folder};
}

TRequest ParseAnswers(const std::vector<std::string>& arguments)
{
    TArguments args(arguments);
    TAnswersRequest request;
    bool optionsEnded = false;
    while (!args.AtEnd()) {
        const std::string argument = optionsEnded ? *args.ValueOf() : args.Take();
        if (!optionsEnded && argument.starts_with("-") && argument != "-") {
            if (argument == "--help")
                return THelpRequest{};
            if (argument == "--")
                optionsEnded = true;
            else if (argument == "--csv" && !args.HasUnusedValue())
                request.csv = true;
            else
                return Fault("answers: неизвестный параметр «" + argument + "»");
            continue;
        }
        request.paths.push_back(argument);
    }
    if (request.paths.empty())
        return Fault("answers: не назван ни один файл данных или папка");
    return request;
}

} // namespace

TRequest ParseCommandLine(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return Fault("не названа команда: assign или answers");
    const std::string& command = arguments.front();
    if (command == "--help")
        return THelpRequest{};
    if (command == "assign")
        return ParseAssign(arguments);
    if (command == "answers")
        return ParseAnswers(arguments);
    return Fault("неизвестная команда «" + command + "»: assign или answers");
}
