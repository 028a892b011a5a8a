#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_skeleton.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/lesson_view_state.h"
#include "platform/observable.h"

namespace tavrinex {

// A lesson type's controller: the skeleton with the type's view state, whose own fields
// (Extra) start afresh with each new sub-task and are carried over by the success records.
template <typename Extra = NoLessonExtra>
class LessonController : public LessonSkeleton {
public:
    using ViewState = LessonViewState<Extra>;
    using LessonSkeleton::LessonSkeleton;

    Observable<ViewState>& viewState() { return viewState_; }

protected:
    const Extra& extra() const { return viewState_.value().extra; }
    // The current record with the type's fields replaced, as a display step puts them.
    void setExtra(Extra extra)
    {
        viewState_.update([&](ViewState& state) { state.extra = std::move(extra); });
    }
    // What a success record keeps of the type's fields, and what any other record does.
    virtual Extra extraOnSuccess(const Extra& current) const { return current; }
    virtual Extra extraOnFresh(const Extra&, const LessonRecord&) const { return {}; }

    void publish(const LessonRecord& record, RecordChange change) override
    {
        ViewState next;
        static_cast<LessonRecord&>(next) = record;
        next.extra = change == RecordChange::success ? extraOnSuccess(viewState_.value().extra)
                                                     : extraOnFresh(viewState_.value().extra, record);
        viewState_.set(std::move(next));
    }

private:
    Observable<ViewState> viewState_;
};

}  // namespace tavrinex
