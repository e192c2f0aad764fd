#pragma once

#include <string>
#include <vector>

namespace fpcli {

using Words = std::vector<std::string>;

int CmdFrame(const Words& words);
int CmdDecode(const Words& words);
int CmdSend(const Words& words);
int CmdStatus(const Words& words);
int CmdRun(const Words& words);
int CmdPrint(const Words& words);
int CmdGenerate(const Words& words);
int CmdReplay(const Words& words);
int CmdFmRead(const Words& words);
int CmdAdverts(const Words& words);
int CmdExplain(const Words& words);
int CmdSniff(const Words& words);
int CmdExporter(const Words& words);

struct Session;
// A generator file run on an open session, as "fpcli generate FILE" runs it; 0 when every
// receipt was printed and the totals agree.
int GenerateInSession(Session& session, const std::string& path);

}  // namespace fpcli
