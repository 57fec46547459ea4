/*
 * Runs the command that the arguments ask for and returns its exit status. ParseCommandLine yields
 * one of several request types, and the visitor picks the branch for it at compile time.
 * Complaints go to err with the tool's name in front.
 */
#include <type_traits>

#include "Commands.h"
#include "Printable.h"

void Complain(std::ostream& err, const std::string& text)
{
    err << "konstr-lr1-teacher: " << PrintableLines(text) << '\n';
}

TExitStatus RunTeacher(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    return std::visit(
        [&](const auto& request) -> TExitStatus {
            using TKind = std::decay_t<decltype(request)>;
            if constexpr (std::is_same_v<TKind, THelpRequest>) {
                out << kUsageText;
                return kAllWell;
            } else if constexpr (std::is_same_v<TKind, TAssignRequest>) {
                return RunAssign(request, err);
            } else if constexpr (std::is_same_v<TKind, TAnswersRequest>) {
                return RunAnswers(request, out, err);
            } else if constexpr (std::is_same_v<TKind, TCheckRequest>) {
                return RunCheck(request, out, err);
            } else {
                // The remaining kind carries a message. A new request type needs its own branch
                // above, or it would end up here.
                Complain(err, request.message);
                return kBadCommandLine;
            }
        },
        ParseCommandLine(arguments));
}
