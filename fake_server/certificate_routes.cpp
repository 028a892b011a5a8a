/*
 * Adds two certificate routes: one answers a JSON link to the sample PDF, and the other serves
 * that PDF, a minimal one-page document built in sampleCertificate.
 */
#include "certificate_routes.h"

namespace tavrinex::fake {

std::string sampleCertificate()
{
    return "%PDF-1.4\n"
           "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
           "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
           "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 300 144] >> endobj\n"
           "trailer << /Root 1 0 R >>\n"
           "%%EOF\n";
}

void addCertificateRoutes(FakeServer& server)
{
    server.addRoute("GET", "generate_certificate", [](const RecordedRequest& request) {
        const std::string address = "http://" + request.header("Host").value_or("127.0.0.1") + certificatePath;
        return FakeAnswer{200, R"({"data":{"certificate_url":")" + address + R"("}})"};
    });
    // The last argument, false, serves this route without the Api-Key header.
    server.addRoute("GET", certificatePath,
                    [](const RecordedRequest&) { return FakeAnswer{200, sampleCertificate(), "application/pdf"}; }, false);
}

}  // namespace tavrinex::fake
