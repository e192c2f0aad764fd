#include "cli/session.h"

#include <iostream>

#include "cli/json_report.h"
#include "core/notation.h"
#include "engine/engine_errors.h"
#include "links/port_registry.h"

namespace fpcli {

namespace {

// A device path gets a COM name of its own for this run only.
constexpr const char* kPathAlias = "COM99";

}  // namespace

HostPort ParseTcpWord(const std::string& word, const std::string& option, long lowest) {
    const std::string hostPort = word.starts_with("tcp:") ? word.substr(4) : std::string();
    const auto colon = hostPort.rfind(':');
    if (colon == std::string::npos || colon == 0)
        throw UsageError(option + " tcp:HOST:PORT needs a host and a port, not \"" + word + "\"");
    return {hostPort.substr(0, colon),
            ParseNumber(hostPort.substr(colon + 1), "the TCP port", lowest, 65535)};
}

Session::Session(const Args& args) : host(std::cout, std::cerr) {
    const std::string port = args.Value("port");
    if (port.empty())
        throw UsageError("--port is required (COMn, a device path, or tcp:HOST:PORT)");
    const long kind = args.Number("kind", 0, 0, 3);
    const long timeout = args.Number("timeout", 0, 1, 3600000);

    settings.WriteString("CurrPort", "BRAK");
    settings.WriteString("CurrPC2Port", "BRAK");
    settings.WriteInteger("ProtocolVersion", kind);
    settings.WriteInteger("CharacterSet", args.Number("charset", 0, 0, 3));

    std::string linkName = port;
    if (port.starts_with("tcp:")) {
        const HostPort address = ParseTcpWord(port, "--port");
        settings.WriteString("IP", address.host);
        settings.WriteInteger("TCPPort", address.port);
        linkName = "TCP/IP";
    } else if (port.starts_with("/")) {
        fp::PortRegistry::Default().SetOverride(kPathAlias, port);
        host.SetPortAlias(kPathAlias, port);
        linkName = kPathAlias;
    }

    engine = std::make_unique<fp::TFS115>(host, settings, &fp::PortRegistry::Default());
    // The settings file cannot hold kind 2 (it reads back as 0); a kind named on the command
    // line is taken as it is.
    fp::EngineSettings chosen = engine->Settings();
    chosen.protocolKind = static_cast<fp::ProtocolKind>(kind);
    engine->ApplySettings(chosen);
    engine->SelectPort(linkName, fp::LinkId::Main);
    bool open = engine->Settings().portName == linkName &&
                (engine->IsTcp() ? engine->TCPClient().Connected() : engine->COMPort().Active());
    if (!open) {
        // The engine has said why, naming the port.
        if (host.Failures() > 0) throw fp::ECommError("");
        throw fp::EFS115CommError("Nie można otworzyć portu " + port + ".");
    }
    if (timeout > 0) engine->SetReplyTimeout(static_cast<std::uint32_t>(timeout));
}

Session::~Session() {
    JsonReport* json = Json();
    if (!json || !engine) return;
    // A refusal in the status mode is told by the full status only.
    int code = engine->LastErrorCode();
    if (code == 0 && engine->LastStatusHadError) code = engine->LastStatusError().value_or(0);
    json->SessionEnded(code, code == engine->LastErrorCode()
                                 ? fp::SequenceToText(engine->LastErrorCommand())
                                 : std::string());
}

}  // namespace fpcli
