#pragma once

#include "fake_server.h"

#include <string>

namespace tavrinex::fake {

// Where the fake server serves the sample certificate, below its own address.
inline const std::string certificatePath = "/media/certificate.pdf";

// The sample certificate, a small one-page PDF.
std::string sampleCertificate();

// "generate_certificate" (and "?type=master") answers the address of the sample certificate,
// which the server serves without the API key, as a content server would.
void addCertificateRoutes(FakeServer& server);

}  // namespace tavrinex::fake
