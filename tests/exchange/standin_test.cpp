// The stand-in middleware as a hostile or careless client meets it: bodies that are not what a
// service takes, slow clients, forged log lines, failures inside, any content type.
#include "common/jsonvalue.h"
#include "exchange/credentials.h"
#include "exchange/envelope.h"
#include "exchange/httpclient.h"
#include "simserver.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

class StandInTest : public ::testing::Test {
protected:
    void SetUp() override { sim.start(); }
    QString url(const std::string& path) const {
        return serviceUrl(sim.baseUrl(), QString::fromStdString(path));
    }
    // Connects to the stand-in; -1 on failure.
    int connectRaw() const {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(sim.port()));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
    // Sends the bytes as they are and reads the answer until the stand-in closes.
    std::string rawExchange(const std::string& request) const {
        const int fd = connectRaw();
        EXPECT_GE(fd, 0);
        [[maybe_unused]] auto sent = ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        std::string answer;
        char buffer[4096];
        for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
            answer.append(buffer, std::size_t(n));
        ::close(fd);
        return answer;
    }
    sim::MiddlewareSim sim;
};

std::string signedEnvelope(const char* dadosJson) {
    json::JsonValue dados = *json::parse(dadosJson).value;
    return json::toWireText(buildEnvelope(QStringLiteral("0"), QStringLiteral("0"), dados));
}

} // namespace

// What the middleware refuses, the stand-in refuses: an enveloped service takes nothing but a
// signed envelope. The services that take the bare data value take it, and the public ones
// without credentials.
TEST_F(StandInTest, EachServiceTakesOnlyTheBodyItsExchangeSends) {
    const struct {
        const char* path;
        std::string body;
        bool credentials;
        const char* answerHas;
    } cases[] = {
        {"TNFeAPI/InutilizaSEFAZ", R"({"Parametros":{"Id":0,"Dados":{"CNPJ":"1"}}})", true,
         "\"err\":true"},
        {"TNFeAPI/InutilizaSEFAZ", "não é JSON", true, R"(\u00E9 JSON)"},
        {"TNFeAPI/InutilizaSEFAZ", R"({"CNPJ":"1"})", true, "Envelope inv"},
        {"TNFeAPI/InutilizaSEFAZ", R"([1,2])", true, "Envelope inv"},
        {"TNFeAPI/InutilizaSEFAZ", R"({"Parametros":{"Id":0},"Assinatura":"00"})", true,
         "Envelope inv"},
        {"TNFeAPI/InutilizaSEFAZ",
         R"({"Parametros":{"Id":0,"Dados":{"CNPJ":"1"}},"Assinatura":"0123456789ABCDEF0123456789ABCDEF"})",
         true, "Assinatura inv"},
        {"TConexaoAPI/ConectaMiddleware", "[]", true, R"(sess\u00E3o inv)"},
        {"TNFeAPI/InutilizaSEFAZ", signedEnvelope(R"({"CNPJ":"1"})"), true, "\"err\":false"},
        {"TConexaoAPI/TestaComunicacao", R"({"A":1})", true, R"({"result":{"A":1}})"},
        {"TConexaoAPI/TestaComunicacao", "{", true, R"(\u00E9 JSON)"},
        {"TImpressoraNaoFiscalAPI/Ativar", "{}", true, "\"err\":false"},
        {"TImpressoraNaoFiscalAPI/imprimeTextoNaoFiscal", R"("Olá mundo!")", true, "\"err\":false"},
        {"TNFeLocalAPI/ConsultaFormaEmissaoCFe", R"({"UF":"SP"})", true, "\"err\":false"},
        {"TPAFAPI/MensagemPendenciasPublicFiscoEstoque", R"({"Filial":"001"})", false,
         "\"err\":false"},
        {"TPAFAPI/MensagemPendenciasPublicFiscoEstoque", "x", false, R"(\u00E9 JSON)"},
    };
    for (const auto& c : cases) {
        MiddlewareHttpClient client(c.credentials ? std::optional(credentialsForCompany(0))
                                                  : std::nullopt);
        const HttpAnswer a = client.post(url(c.path), QByteArray::fromStdString(c.body));
        EXPECT_TRUE(a.body.contains(c.answerHas))
            << c.path << " " << c.body << "\n -> " << a.body.constData();
    }
    // The enveloped service's checks come after the credentials.
    MiddlewareHttpClient anonymous(std::nullopt);
    EXPECT_EQ(anonymous.postRaw(url("TNFeAPI/InutilizaSEFAZ"), "{}").status, 401);
}

// A signature is checked with the key of the company the request speaks for: the session's
// company when the Id names an open session, else the companies of the credentials. Another
// company's key is refused, even one that shares the credentials.
TEST_F(StandInTest, ACompanyCodeThatIsNoIntegerIsRefusedAsTheRequestsFault) {
    MiddlewareHttpClient client(credentialsForCompany(0));
    for (const char* code : {"1e300", "2.5"}) {
        const HttpAnswer a = client.postRaw(url("TConexaoAPI/ConectaMiddleware"),
                                            QByteArray(R"({"CodigoEmpresa":)") + code + "}");
        EXPECT_EQ(a.status, 400) << code << a.body.constData();
        EXPECT_TRUE(a.body.contains("CodigoEmpresa")) << a.body.constData();
    }
}

TEST_F(StandInTest, SignatureWithAnotherCompanysKeyIsRefused) {
    const auto openSession = [&](int company) {
        MiddlewareHttpClient client(credentialsForCompany(company));
        const HttpAnswer a =
            client.post(url("TConexaoAPI/ConectaMiddleware"),
                        QByteArrayLiteral(R"({"CodigoEmpresa":)") + QByteArray::number(company) +
                            QByteArrayLiteral(R"(,"TipoRetorno":"S"})"));
        const auto parsed = json::parse(a.body.toStdString());
        const json::JsonValue* result = parsed.value ? parsed.value->find("result") : nullptr;
        const json::JsonValue* id = result ? result->find("SessaoID") : nullptr;
        EXPECT_TRUE(id) << a.body.constData();
        return id ? QString::fromStdString(id->text()) : QStringLiteral("0");
    };
    const QString session0 = openSession(0);
    const QString session5 = openSession(5);
    const struct {
        QString id;
        int credentialsOf;
        int keyOf;
        bool accepted;
    } cases[] = {
        {session5, 5, 5, true},
        {session5, 5, 0, false}, // company 5 shares company 0's credentials, not its key
        {session0, 0, 5, false},
        {session0, 0, 0, true},
        {QStringLiteral("0"), 9, 9, true}, // no session: the credentials' own company
        {QStringLiteral("0"), 9, 0, false},
    };
    for (const auto& c : cases) {
        const json::JsonValue envelope =
            buildEnvelope(c.id, QString::number(c.keyOf), *json::parse(R"({"CNPJ":"1"})").value);
        MiddlewareHttpClient client(credentialsForCompany(c.credentialsOf));
        const HttpAnswer a = client.post(url("TNFeAPI/InutilizaSEFAZ"),
                                         QByteArray::fromStdString(json::toWireText(envelope)));
        EXPECT_EQ(a.body.contains("\"err\":false"), c.accepted)
            << "session " << c.id.toStdString() << ", credentials of " << c.credentialsOf
            << ", key of " << c.keyOf << " -> " << a.body.constData();
        EXPECT_EQ(a.body.contains("Assinatura inv"), !c.accepted) << a.body.constData();
    }
}

// Only the latest requests are kept, however many arrive.
TEST_F(StandInTest, RecordKeepsOnlyTheLatestRequests) {
    sim.setRecordLimit(3);
    MiddlewareHttpClient client(credentialsForCompany(0));
    for (int i = 1; i <= 5; ++i)
        client.post(url("TConexaoAPI/TestaComunicacao"),
                    QByteArray::fromStdString(R"({"N":)" + std::to_string(i) + "}"));
    const auto got = sim.received();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got.front().body, R"({"N":3})");
    EXPECT_EQ(got.back().body, R"({"N":5})");
}

// Clients that send a header byte now and then are cut off at the request's deadline and do
// not hold the other clients up, even when they outnumber the library's usual workers.
TEST_F(StandInTest, SlowClientsNeitherStarveOthersNorStayForever) {
    sim.setRequestDeadline(1s);
    std::atomic<int> cutOff = 0;
    std::vector<std::thread> slow;
    for (int i = 0; i < 12; ++i)
        slow.emplace_back([&] {
            const int fd = connectRaw();
            const std::string head = "POST /datasnap/rest/TConexaoAPI/Sobre HTTP/1.1\r\nX-Lento: ";
            const auto started = std::chrono::steady_clock::now();
            for (std::size_t b = 0; std::chrono::steady_clock::now() - started < 4s; ++b) {
                if (::send(fd, &head[b % head.size()], 1, MSG_NOSIGNAL) != 1) {
                    ++cutOff; // the stand-in closed the connection
                    break;
                }
                std::this_thread::sleep_for(100ms);
            }
            ::close(fd);
        });
    std::this_thread::sleep_for(200ms); // the slow ones are connected and sending
    MiddlewareHttpClient client(credentialsForCompany(0));
    for (int i = 0; i < 5; ++i) {
        const auto started = std::chrono::steady_clock::now();
        const HttpAnswer a = client.post(url("TConexaoAPI/TestaComunicacao"), "{}");
        EXPECT_EQ(a.status, 200);
        // Held up behind the slow ones, a request would wait the 4 s they go on sending.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 2s) << "request " << i;
    }
    for (std::thread& t : slow)
        t.join();
    EXPECT_EQ(cutOff, 12);
}

// The log shows what a client sent with its control characters escaped, has one line for every
// request (refused ones and failures inside included), and the client never learns the inside.
TEST_F(StandInTest, LogIsOneEscapedLinePerRequestAndFailuresKeepTheirReason) {
    sim.setLogging(true);
    sim.setHandler("TConexaoAPI/Sobre",
                   [](const sim::Request&, const json::JsonValue*) -> sim::Answer {
                       throw std::runtime_error("segredo interno");
                   });
    testing::internal::CaptureStderr();
    const QByteArray forged =
        QByteArray("quorva\nPOST /datasnap/rest/Forjado 200 (admin):x").toBase64();
    const std::string answer = rawExchange(
        "POST /datasnap/rest/TConexaoAPI/Sobre HTTP/1.1\r\nHost: x\r\nAuthorization: Basic " +
        forged.toStdString() + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    MiddlewareHttpClient client(credentialsForCompany(0));
    const HttpAnswer failed =
        client.postRaw(url("TConexaoAPI/Sobre"), signedEnvelope("\"\"").c_str());
    const std::string malformed = rawExchange("LIXO\r\n\r\n");
    sim.stop();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(failed.status, 500);
    EXPECT_FALSE(failed.body.contains("segredo")) << failed.body.constData();
    EXPECT_EQ(answer.find("EXCEPTION_WHAT"), std::string::npos) << answer;
    EXPECT_EQ(malformed.rfind("HTTP/1.1 400", 0), 0u) << malformed;

    std::vector<std::string> lines;
    for (std::size_t at = 0, next; (next = log.find('\n', at)) != std::string::npos; at = next + 1)
        lines.push_back(log.substr(at, next - at));
    ASSERT_EQ(lines.size(), 3u) << log;
    // Each request's line is written once its answer has gone, so the lines may come in any
    // order.
    const auto lineWith = [&](const std::string& part) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    };
    EXPECT_EQ(lineWith(" 401 (quorva\\x0APOST /datasnap/rest/Forjado"), 1) << log;
    EXPECT_EQ(lineWith(" 500 (quorva) "), 1) << log;
    EXPECT_EQ(lineWith("erro interno: segredo interno"), 1) << log; // the operator's to see
    EXPECT_EQ(lineWith(" 400 "), 1) << log;
}

// A body is a body, whatever content type it is sent with, up to the one limit, which holds
// for a chunked body as well.
TEST_F(StandInTest, EveryContentTypeIsReadAlikeUpToOneLimit) {
    const std::string value(20 * 1024, 'v');
    const std::string body = R"({"A":")" + value + R"("})";
    for (const char* type : {"application/x-www-form-urlencoded", "multipart/form-data; boundary=x",
                             "text/plain", "application/json"}) {
        const std::string answer = rawExchange(
            std::string("POST /datasnap/rest/TConexaoAPI/TestaComunicacao HTTP/1.1\r\nHost: x\r\n"
                        "Authorization: Basic cXVvcnZhOjkwODA3MA==\r\nContent-Type: ") +
            type + "\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n\r\n" + body);
        EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << type << ": " << answer.substr(0, 80);
        EXPECT_NE(answer.find(R"({"result":{"A":")" + value), std::string::npos) << type;
        EXPECT_EQ(sim.received().back().contentType, type);
    }
    sim.setBodyLimit(1000);
    const std::string chunk(600, 'x');
    char size[16];
    std::snprintf(size, sizeof size, "%zx", chunk.size());
    const std::string chunked = rawExchange(
        "POST /datasnap/rest/TConexaoAPI/TestaComunicacao HTTP/1.1\r\nHost: x\r\n"
        "Transfer-Encoding: chunked\r\n\r\n" +
        std::string(size) + "\r\n" + chunk + "\r\n" + size + "\r\n" + chunk + "\r\n0\r\n\r\n");
    EXPECT_EQ(chunked.rfind("HTTP/1.1 413", 0), 0u) << chunked;
}

// Hundreds of connections that send a request head and go silent, or trickle a byte now and
// then, hold none of the workers: a normal request is answered at once beside them.
TEST_F(StandInTest, IdleAndTricklingConnectionsHoldNoWorker) {
    std::atomic<bool> done = false;
    std::vector<int> idle;
    const std::string head = "POST /datasnap/rest/TConexaoAPI/Sobre HTTP/1.1\r\nHost: x\r\n"
                             "Content-Length: 100\r\n\r\n";
    for (int i = 0; i < 250; ++i) {
        const int fd = connectRaw();
        ASSERT_GE(fd, 0);
        [[maybe_unused]] auto sent = ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
        idle.push_back(fd);
    }
    std::vector<int> trickling;
    for (int i = 0; i < 250; ++i) {
        const int fd = connectRaw();
        ASSERT_GE(fd, 0);
        trickling.push_back(fd);
    }
    std::thread trickle([&] {
        for (std::size_t b = 0; !done; ++b) {
            for (const int fd : trickling)
                [[maybe_unused]] auto sent = ::send(fd, &head[b % head.size()], 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(500ms);
        }
    });
    std::this_thread::sleep_for(500ms); // all of them connected and read
    MiddlewareHttpClient client(credentialsForCompany(0));
    for (int i = 0; i < 3; ++i) {
        const auto started = std::chrono::steady_clock::now();
        const HttpAnswer a = client.post(url("TConexaoAPI/TestaComunicacao"), "{}");
        EXPECT_EQ(a.status, 200);
        // Behind them, a request would wait for the 10 s deadline of many of them in turn.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 3s) << "request " << i;
    }
    done = true;
    trickle.join();
    for (const int fd : idle)
        ::close(fd);
    for (const int fd : trickling)
        ::close(fd);
}

// Bodies being received at once have a budget: one that would pass it is answered 503 with a
// text that says so, and the budget is free again once the bodies are answered.
TEST_F(StandInTest, BodiesReceivedAtOnceHaveABudget) {
    sim.setBodyBudget(64 * 1024);
    const auto post = [](std::size_t length) {
        return "POST /datasnap/rest/TConexaoAPI/TestaComunicacao HTTP/1.1\r\nHost: x\r\n"
               "Authorization: Basic cXVvcnZhOjkwODA3MA==\r\nContent-Length: " +
               std::to_string(length) + "\r\nConnection: close\r\n\r\n";
    };
    const std::string big = R"({"A":")" + std::string(50'000, 'a') + R"("})";
    // A client that has sent most of a large body and pauses.
    const int holding = connectRaw();
    ASSERT_GE(holding, 0);
    const std::string first = post(big.size()) + big.substr(0, big.size() - 10);
    ASSERT_EQ(::send(holding, first.data(), first.size(), MSG_NOSIGNAL), ssize_t(first.size()));
    std::this_thread::sleep_for(300ms);

    const std::string other = R"({"B":")" + std::string(20'000, 'b') + R"("})";
    const std::string refused = rawExchange(post(other.size()) + other);
    EXPECT_EQ(refused.rfind("HTTP/1.1 503", 0), 0u) << refused.substr(0, 80);
    EXPECT_NE(refused.find("corpos demais ao mesmo tempo"), std::string::npos);

    const std::string rest = big.substr(big.size() - 10);
    ASSERT_EQ(::send(holding, rest.data(), rest.size(), MSG_NOSIGNAL), ssize_t(rest.size()));
    std::string answer;
    char buffer[4096];
    for (ssize_t n; (n = ::recv(holding, buffer, sizeof buffer, 0)) > 0;)
        answer.append(buffer, std::size_t(n));
    ::close(holding);
    EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer.substr(0, 80);
    const std::string again = rawExchange(post(other.size()) + other);
    EXPECT_EQ(again.rfind("HTTP/1.1 200", 0), 0u) << again.substr(0, 80);
}
