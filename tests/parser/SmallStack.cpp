// A thread with a 1 MB stack for the tests of deep recursion.
#include "SmallStack.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <exception>
#include <string>

namespace flowsizer::testing_support {

void RunOnSmallStack(const std::function<void()>& Task) {
    constexpr std::size_t kStackSize = 1024 * 1024;
    // Lives on the caller's stack and is shared with the thread by pointer, which holds because
    // the caller joins the thread before returning.
    struct Job {
        const std::function<void()>* task;
        std::string failure;
    } job{&Task, {}};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kStackSize);
    const auto run = [](void* argument) -> void* {
        auto* job = static_cast<Job*>(argument);
        try {
            (*job->task)();
        } catch (const std::exception& e) {
            // An exception that left the thread's function would end the whole test program, so
            // its message is carried back to the caller.
            job->failure = e.what();
        }
        return nullptr;
    };
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &job), 0);
    // The job may be read only after the join, when the thread has finished writing to it.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    EXPECT_EQ(job.failure, "");
}

} // namespace flowsizer::testing_support
