/*
 * Use cases for the server's progress, notification, support-request and certificate calls. Each
 * call() forwards to one HomeRepositoryBase member and answers through its completion.
 */
#pragma once

#include "home/domain/usecase/repository_usecase.h"

namespace tavrinex {

// Progress, notification, support-request and certificate calls to the server.

class UserLessonProgressStatusListUsecase final
    : public RepositoryUsecase<&HomeRepositoryBase::fetchCurrentLessonProgressListFromServer> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// Takes a progress id and answers with the raw response.
class UserLessonProgressDetailsUsecase final
    : public RepositoryUsecase<&HomeRepositoryBase::fetchLessonProgressDetailsListFromServer> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class SaveCurrentUserProgressOnServerUseCase final
    : public RepositoryUsecase<&HomeRepositoryBase::saveCurrentSublessonProgressOnServer> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// Its completion is a plain void callback with no Outcome, so it carries no result or error back
// to the caller.
class SendUnsentProgressUsecase final : public RepositoryUsecase<&HomeRepositoryBase::sendUnsentProgress> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class FetchNotificationListUsecase final : public RepositoryUsecase<&HomeRepositoryBase::fetchNotificationList> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class MarkNotificationReadUsecase final
    : public RepositoryUsecase<&HomeRepositoryBase::markNotificationAsReadOnServer> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// The four ContactDovrel use cases cover the list, details, cancellation and creation of support
// requests.
class ContactDovrelStatusListUsecase final : public RepositoryUsecase<&HomeRepositoryBase::fetchComplaintList> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class ContactDovrelDetailsCase final : public RepositoryUsecase<&HomeRepositoryBase::fetchComplaintDetails> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class ContactDovrelCancelCase final : public RepositoryUsecase<&HomeRepositoryBase::cancelComplaint> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// call(lessonId, description, title): the description comes before the title.
class ContactDovrelUsercase final : public RepositoryUsecase<&HomeRepositoryBase::sendComplaintData> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// call(master) takes one bool and answers with the raw response.
class GetCertificateUsecase final : public RepositoryUsecase<&HomeRepositoryBase::getCertificatePath> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

}  // namespace tavrinex
