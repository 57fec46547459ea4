// The three commands of the teacher's tool. Answers go to out and nothing else
// does; what went wrong goes to err, naming the file or folder.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "ExitStatus.h"

TExitStatus RunAssign(const TAssignRequest& request, std::ostream& err);
TExitStatus RunAnswers(const TAnswersRequest& request, std::ostream& out, std::ostream& err);
TExitStatus RunCheck(const TCheckRequest& request, std::ostream& out, std::ostream& err);

// One complaint on err, after the tool's name as the shell tells its programs apart.
void Complain(std::ostream& err, const std::string& text);

// The whole tool: arguments without the program's own name.
TExitStatus RunTeacher(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
